# Fails when the freshly extracted template differs from the committed one (the creation date aside).
function(read_without_date path out)
  file(READ "${path}" text)
  string(REGEX REPLACE "\"POT-Creation-Date:[^\n]*\n" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
read_without_date("${EXTRACTED}" extracted)
read_without_date("${COMMITTED}" committed)
if(NOT extracted STREQUAL committed)
  message(FATAL_ERROR "po/orvane.pot is not the template of the code's texts: a text was added, changed or "
                      "removed. Run `cmake --build --preset ci --target update-catalogues`, translate the "
                      "new texts in po/*.po, and commit them.")
endif()
