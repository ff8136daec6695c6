# Assembles a program's site in SITE: the page (PAGE_DIR), the program's
# files (FILES), and the program's form as first shown, written by the
# program itself (MARKUP, run under NODE) into index.html and its places
# into the style sheet. Every file but index.html and sw.js is named by its
# content (NAME.HASH.EXT), so that a browser may keep it for good (404.html,
# the "not found" page, keeps its name too, which servers look for); the page
# learns the names it makes at run time from its script element's
# data-files. The service worker's cache is named by the content of every
# file, so a new build replaces the cached one whole at the next visit.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
file(GLOB page ${PAGE_DIR}/*)
set(site_files)
foreach(file ${page} ${FILES})
  get_filename_component(name ${file} NAME)
  if(name MATCHES "\\.in$")
    continue()
  endif()
  file(COPY ${file} DESTINATION ${SITE})
  list(APPEND site_files ${name})
endforeach()

# The page's scripts, joined into the two it loads, each in the order its
# parts use one another: start.js, what the page needs before its first
# paint, and page.js, the rest, which start.js loads once the form is on the
# screen. One request each, not one a part.
function(join_scripts bundle)
  set(text "")
  foreach(part ${ARGN})
    file(READ ${SITE}/${part} part_text)
    string(APPEND text "${part_text}")
    file(REMOVE ${SITE}/${part})
  endforeach()
  file(WRITE ${SITE}/${bundle} "${text}")
  set(files ${site_files})
  list(REMOVE_ITEM files ${ARGN})
  list(APPEND files ${bundle})
  set(site_files ${files} PARENT_SCOPE)
endfunction()
join_scripts(start.js fit.js kept_click.js field_selection.js status_line.js page_start.js)
join_scripts(page.js spin_button.js error_box.js offline_copy.js frames.js page.js)

# The form, as the program shows it first. A program that cannot start
# writes none: its page reports the failure when the program runs there.
set(markup_dir ${SITE}.markup)
file(REMOVE_RECURSE ${markup_dir})
file(MAKE_DIRECTORY ${markup_dir})
execute_process(COMMAND ${CMAKE_COMMAND} -E env PROJECT1_SCRIPT_PATH=/${PROGRAM}.js ${NODE} ${MARKUP}
                WORKING_DIRECTORY ${markup_dir} OUTPUT_QUIET ERROR_QUIET)
set(FORM "")
if(EXISTS ${markup_dir}/form.html)
  file(READ ${markup_dir}/form.html FORM)
  file(READ ${markup_dir}/form.css form_css)
  file(APPEND ${SITE}/page.css "${form_css}")
endif()
file(REMOVE_RECURSE ${markup_dir})

# index.html carries its style sheet within, so that nothing holds back its
# first paint; the page's policy allows exactly that text (its hash).
file(READ ${SITE}/page.css css)
execute_process(COMMAND ${NODE} -e "process.stdout.write(require('crypto').createHash('sha256')
                  .update(require('fs').readFileSync(process.argv[1])).digest('base64'))" ${SITE}/page.css
                OUTPUT_VARIABLE css_hash COMMAND_ERROR_IS_FATAL ANY)

# NAME.EXT -> NAME.HASH.EXT, the hash that of the file's content.
function(name_by_content name out)
  file(SHA256 ${SITE}/${name} digest)
  string(SUBSTRING ${digest} 0 10 digest)
  string(FIND ${name} "." dot)
  string(SUBSTRING ${name} 0 ${dot} stem)
  string(SUBSTRING ${name} ${dot} -1 extension)
  set(hashed ${stem}.${digest}${extension})
  file(RENAME ${SITE}/${name} ${SITE}/${hashed})
  set(${out} ${hashed} PARENT_SCOPE)
endfunction()

# The files that name none of the others first, then the manifest, which
# names the icons. names and hashed_names are the same files' two names.
set(names)
set(hashed_names)
set(files_json "")
list(REMOVE_ITEM site_files manifest.webmanifest 404.html)
foreach(name ${site_files})
  name_by_content(${name} hashed)
  list(APPEND names ${name})
  list(APPEND hashed_names ${hashed})
  if(files_json)
    string(APPEND files_json ",")
  endif()
  string(APPEND files_json "\"${name}\":\"${hashed}\"")
endforeach()
file(READ ${SITE}/manifest.webmanifest manifest)
foreach(name hashed IN ZIP_LISTS names hashed_names)
  string(REPLACE "\"${name}\"" "\"${hashed}\"" manifest "${manifest}")
endforeach()
file(WRITE ${SITE}/manifest.webmanifest "${manifest}")
name_by_content(manifest.webmanifest hashed)
list(APPEND names manifest.webmanifest)
list(APPEND hashed_names ${hashed})

# The pages: every name as a file's attribute gives it, a srcset's too; an
# image's size beside its name, so that the layout never waits for it.
set(FILES_JSON "{${files_json}}")
configure_file(${PAGE_DIR}/index.html.in ${SITE}/index.html @ONLY)
file(READ ${SITE}/index.html text)
string(REPLACE "<link rel=\"stylesheet\" href=\"page.css\">" "<style>${css}</style>" text "${text}")
string(REPLACE "style-src 'self'" "style-src 'sha256-${css_hash}'" text "${text}")
file(WRITE ${SITE}/index.html "${text}")
foreach(page index.html 404.html)
  file(READ ${SITE}/${page} text)
  foreach(name hashed IN ZIP_LISTS names hashed_names)
    if(name MATCHES "\\.png$")
      # A PNG's width and height, big-endian, at bytes 16 to 23.
      file(READ ${SITE}/${hashed} header OFFSET 16 LIMIT 8 HEX)
      string(SUBSTRING ${header} 0 8 width_hex)
      string(SUBSTRING ${header} 8 8 height_hex)
      math(EXPR width "0x${width_hex}")
      math(EXPR height "0x${height_hex}")
      string(REPLACE "src=\"${name}\"" "src=\"${hashed}\" width=\"${width}\" height=\"${height}\"" text "${text}")
    endif()
    string(REPLACE "=\"${name}\"" "=\"${hashed}\"" text "${text}")
    string(REPLACE "\"${name} " "\"${hashed} " text "${text}")
    string(REPLACE ", ${name} " ", ${hashed} " text "${text}")
  endforeach()
  file(WRITE ${SITE}/${page} "${text}")
endforeach()

# The build's name: the files' names, which are their content, and the pages'.
set(cached_names ${hashed_names} 404.html)
list(SORT cached_names)
file(SHA256 ${SITE}/index.html page_digest)
file(SHA256 ${SITE}/404.html not_found_digest)
string(SHA256 build "${cached_names};${page_digest};${not_found_digest}")
string(SUBSTRING ${build} 0 16 build)
set(cached "")
foreach(name ${cached_names})
  string(APPEND cached "  \"./${name}\",\n")
endforeach()
configure_file(${PAGE_DIR}/sw.js.in ${SITE}/sw.js @ONLY)
