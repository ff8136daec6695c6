# The names under which a program keeps its forms' descriptions and glyphs,
# for the platforms that read Unit1.form at run time: a description under its
# form class's name in capitals (TForm1 -> TFORM1), a glyph file under its name
# without "_", in capitals (close_glyph -> CLOSEGLYPH, the name Unit1.form uses).
function(project1_form_resource_name form_file out)
  file(STRINGS ${form_file} header REGEX "^[A-Za-z0-9_]+: *[A-Za-z0-9_]+" LIMIT_COUNT 1)
  string(REGEX REPLACE "^[^:]*: *" "" form_class "${header}")
  string(TOUPPER ${form_class} name)
  set(${out} ${name} PARENT_SCOPE)
endfunction()

function(project1_glyph_resource_name glyph out)
  string(REPLACE "_" "" name ${glyph})
  string(TOUPPER ${name} name)
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# For the platforms that build the descriptions into the program itself: a
# source of TARGET's that defines ResourceText(name) (declared in
# runtime/embedded_resources.h) over every description that
# project1_add_form registered in the global property project1_resources
# ("NAME=file" entries).
function(project1_embed_resources target)
  get_property(resources GLOBAL PROPERTY project1_resources)
  set(entries "")
  set(depends "")
  foreach(entry ${resources})
    string(REGEX MATCH "^[^=]*" name "${entry}")
    string(REGEX REPLACE "^[^=]*=" "" file "${entry}")
    file(READ ${file} text)
    string(APPEND entries "    {\"${name}\", R\"__resource__(${text})__resource__\"},\n")
    list(APPEND depends ${file})
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${depends})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  file(WRITE ${source} "// Made by CMake from the forms' descriptions.
#include \"runtime/embedded_resources.h\"

#include \"runtime/exceptions.h\"

#include <map>

const std::string& ResourceText(const std::string& name) {
  static const std::map<std::string, std::string> resources{
${entries}  };
  const auto found = resources.find(name);
  if (found == resources.end()) throw EResNotFound(\"Resource \" + name + \" not found\");
  return found->second;
}
")
  target_sources(${target} PRIVATE ${source})
endfunction()
