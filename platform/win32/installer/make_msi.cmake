# Makes the installer: wixl on Project1.wxs, with the version, the product
# code of that version, the files and their size in KiB for the entry under
# installed apps; then the package's summary stamped (stamp_msi.py), so that
# one commit gives the same package in any folder at any time.
# Variables: WIXL, PYTHON, STAMP, SOURCE_DIR, WXS, OUTPUT, VERSION,
# EXECUTABLE, LICENCE, ICON, INSTALL_ACTIONS.
include(${SOURCE_DIR}/cmake/source_date_epoch.cmake)
file(SIZE ${EXECUTABLE} executable_bytes)
file(SIZE ${LICENCE} licence_bytes)
math(EXPR size_kib "(${executable_bytes} + ${licence_bytes} + 1023) / 1024")
# Every build of a version is the same product: a rebuild replaces it, and
# any build of it uninstalls it. The code is made from the version, under a
# namespace of the program's own (its upgrade code).
string(UUID product_code NAMESPACE 79dd8e43-a5b1-449a-9b5e-238aff5425b5 NAME "Project1 ${VERSION}" TYPE SHA1 UPPER)
# wixl takes the files' paths relative to where it runs, and puts their
# times in the package: it takes copies with the build's time.
get_filename_component(base ${OUTPUT} DIRECTORY)
set(staged ${base}/installer-files)
file(REMOVE_RECURSE ${staged})
foreach(name EXECUTABLE LICENCE ICON INSTALL_ACTIONS)
  file(COPY ${${name}} DESTINATION ${staged})
  get_filename_component(file_name ${${name}} NAME)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND touch -d @$ENV{SOURCE_DATE_EPOCH} ${staged}/${file_name} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(RELATIVE_PATH ${name} ${base} ${staged}/${file_name})
endforeach()
execute_process(
  COMMAND ${WIXL} --arch x64 -D Version=${VERSION} -D ProductCode=${product_code} -D Executable=${EXECUTABLE}
          -D Licence=${LICENCE} -D Icon=${ICON} -D InstallActions=${INSTALL_ACTIONS} -D Size=${size_kib} -o ${OUTPUT} ${WXS}
  WORKING_DIRECTORY ${base}
  RESULT_VARIABLE failed
  ERROR_VARIABLE messages)
# wixl warns through GLib about what it does not know; any of that is a fault here.
if(failed OR messages MATCHES "WARNING|CRITICAL")
  message(FATAL_ERROR "wixl could not make ${OUTPUT}:\n${messages}")
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND ${PYTHON} ${STAMP} ${OUTPUT} $ENV{SOURCE_DATE_EPOCH} COMMAND_ERROR_IS_FATAL ANY)
endif()
