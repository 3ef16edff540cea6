# Merges every language's catalogue with the template just extracted.
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
foreach(language IN LISTS LANGUAGES)
  execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --no-location --sort-output
                          "${PO_DIR}/${language}.po" "${PO_DIR}/orvane.pot"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
