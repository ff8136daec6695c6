# Makes the installer: wixl on Project1.wxs, with the version, the files and
# their size in KiB for the entry under installed apps.
# Variables: WIXL, WXS, OUTPUT, VERSION, EXECUTABLE, LICENCE, ICON.
file(SIZE ${EXECUTABLE} executable_bytes)
file(SIZE ${LICENCE} licence_bytes)
math(EXPR size_kib "(${executable_bytes} + ${licence_bytes} + 1023) / 1024")
# wixl takes the files' paths relative to where it runs.
get_filename_component(base ${OUTPUT} DIRECTORY)
foreach(name EXECUTABLE LICENCE ICON)
  file(RELATIVE_PATH ${name} ${base} ${${name}})
endforeach()
execute_process(
  COMMAND ${WIXL} --arch x64 -D Version=${VERSION} -D Executable=${EXECUTABLE} -D Licence=${LICENCE}
          -D Icon=${ICON} -D Size=${size_kib} -o ${OUTPUT} ${WXS}
  WORKING_DIRECTORY ${base}
  RESULT_VARIABLE failed
  ERROR_VARIABLE messages)
# wixl warns through GLib about what it does not know; any of that is a fault here.
if(failed OR messages MATCHES "WARNING|CRITICAL")
  message(FATAL_ERROR "wixl could not make ${OUTPUT}:\n${messages}")
endif()
