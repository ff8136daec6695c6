# The count table, tests/counts.json, as C++ rows for a test program: the
# target gets count_table.inc, which tests/support/count_rows.h includes.
find_program(TABLE_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

function(project1_count_table target)
  set(rows ${CMAKE_CURRENT_BINARY_DIR}/count_table.inc)
  add_custom_command(OUTPUT ${rows}
                     COMMAND ${TABLE_PYTHON3} ${PROJECT_SOURCE_DIR}/tests/unit/count_table.py
                             ${PROJECT_SOURCE_DIR}/tests/counts.json ${rows}
                     DEPENDS ${PROJECT_SOURCE_DIR}/tests/unit/count_table.py ${PROJECT_SOURCE_DIR}/tests/counts.json)
  target_sources(${target} PRIVATE ${rows})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/tests/support)
endfunction()
