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
