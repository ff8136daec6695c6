# The time every time stamp of a build is: SOURCE_DATE_EPOCH as the user set
# it, or else the last commit's of the tree in SOURCE_DIR (the build scripts
# set it the same way, scripts/source-date-epoch); left unset outside a
# clone. Included by the steps that stamp files as they run (cpack, the
# Windows installer), which may run on their own, without the scripts.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
  if(NOT failed AND commit_time)
    set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
  endif()
endif()
