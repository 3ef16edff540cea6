# The text catalogues of po/: the template must be what xgettext extracts from the code, every
# language's catalogue must translate all of it with the same placeholders, and the compiled
# catalogues are built into the core. Any difference fails the build.
find_program(XGETTEXT xgettext REQUIRED)
find_program(MSGFMT msgfmt REQUIRED)
find_program(MSGCMP msgcmp REQUIRED)
find_program(MSGMERGE msgmerge REQUIRED)

set(ORVANE_PO_DIR "${PROJECT_SOURCE_DIR}/po")
# po/LINGUAS lists the languages with a catalogue; a new one takes effect at the next build.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ORVANE_PO_DIR}/LINGUAS")
file(STRINGS "${ORVANE_PO_DIR}/LINGUAS" ORVANE_LANGUAGES REGEX "^[a-z]")
# Handed to the scripts below with commas: a list's semicolons would split their command line.
string(REPLACE ";" "," ORVANE_LANGUAGE_ARGUMENT "${ORVANE_LANGUAGES}")
file(GLOB_RECURSE ORVANE_TEXT_SOURCES CONFIGURE_DEPENDS
  RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h")
list(SORT ORVANE_TEXT_SOURCES)
# The launcher entry and the AppStream metadata are translated through the same catalogues.
set(ORVANE_DESKTOP_TEMPLATE packaging/io.orvane.Study.desktop.in)
set(ORVANE_METAINFO_TEMPLATE packaging/io.orvane.Study.metainfo.xml.in)
set(ORVANE_METAINFO_RULES /usr/share/gettext/its/metainfo.its)
set(ORVANE_XGETTEXT_OPTIONS
  --language=C++ --from-code=UTF-8 --no-location --sort-output --add-comments=TRANSLATORS:
  --keyword= --keyword=i18n --keyword=i18nc:1c,2 --keyword=i18np:1,2 --keyword=N_
  --package-name=orvane-study --msgid-bugs-address=https://orvane.io/)

set(extracted "${CMAKE_BINARY_DIR}/po/orvane.pot")
add_custom_command(OUTPUT "${extracted}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/po"
  COMMAND ${XGETTEXT} ${ORVANE_XGETTEXT_OPTIONS} -o "${extracted}" ${ORVANE_TEXT_SOURCES}
  COMMAND ${XGETTEXT} --no-location --sort-output --join-existing -o "${extracted}" ${ORVANE_DESKTOP_TEMPLATE}
  COMMAND ${XGETTEXT} --no-location --sort-output --join-existing --its=${ORVANE_METAINFO_RULES} -o "${extracted}"
          ${ORVANE_METAINFO_TEMPLATE}
  COMMAND ${CMAKE_COMMAND} -DEXTRACTED=${extracted} -DCOMMITTED=${ORVANE_PO_DIR}/orvane.pot
          -P "${PROJECT_SOURCE_DIR}/cmake/CompareTemplate.cmake"
  DEPENDS ${ORVANE_TEXT_SOURCES} ${ORVANE_DESKTOP_TEMPLATE} ${ORVANE_METAINFO_TEMPLATE} "${ORVANE_PO_DIR}/orvane.pot" "${PROJECT_SOURCE_DIR}/cmake/CompareTemplate.cmake"
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  COMMENT "Checking that po/orvane.pot holds every text of the code")
add_custom_target(catalogue_template ALL DEPENDS "${extracted}")

# `cmake --build --preset ci --target update-catalogues` after a text change: the template is
# extracted again and every catalogue merged with it (new texts then wait for their translation).
add_custom_target(update-catalogues
  COMMAND ${XGETTEXT} ${ORVANE_XGETTEXT_OPTIONS} -o "${ORVANE_PO_DIR}/orvane.pot" ${ORVANE_TEXT_SOURCES}
  COMMAND ${XGETTEXT} --no-location --sort-output --join-existing -o "${ORVANE_PO_DIR}/orvane.pot"
          ${ORVANE_DESKTOP_TEMPLATE}
  COMMAND ${XGETTEXT} --no-location --sort-output --join-existing --its=${ORVANE_METAINFO_RULES}
          -o "${ORVANE_PO_DIR}/orvane.pot" ${ORVANE_METAINFO_TEMPLATE}
  COMMAND ${CMAKE_COMMAND} -DPO_DIR=${ORVANE_PO_DIR} -DMSGMERGE=${MSGMERGE} -DLANGUAGES=${ORVANE_LANGUAGE_ARGUMENT}
          -P "${PROJECT_SOURCE_DIR}/cmake/MergeCatalogues.cmake"
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  COMMENT "Extracting po/orvane.pot and merging the catalogues with it")

# Compiles each catalogue, refusing one that lacks a translation (untranslated or fuzzy) or whose
# translations carry other placeholders than their source, and generates the source that embeds them.
function(orvane_embed_catalogues target checker)
  set(mo_files)
  foreach(language IN LISTS ORVANE_LANGUAGES)
    set(po "${ORVANE_PO_DIR}/${language}.po")
    set(mo "${CMAKE_BINARY_DIR}/po/${language}.mo")
    add_custom_command(OUTPUT "${mo}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/po"
      COMMAND ${MSGCMP} "${po}" "${ORVANE_PO_DIR}/orvane.pot"
      COMMAND ${MSGFMT} --check -o "${mo}" "${po}"
      COMMAND ${checker} "${mo}"
      DEPENDS "${po}" "${ORVANE_PO_DIR}/orvane.pot" ${checker}
      COMMENT "Checking and compiling the ${language} catalogue")
    list(APPEND mo_files "${mo}")
  endforeach()
  set(generated "${CMAKE_BINARY_DIR}/po/embedded_catalogues.cpp")
  add_custom_command(OUTPUT "${generated}"
    COMMAND ${CMAKE_COMMAND} -DLANGUAGES=${ORVANE_LANGUAGE_ARGUMENT} -DMO_DIR=${CMAKE_BINARY_DIR}/po
            -DOUTPUT=${generated} -P "${PROJECT_SOURCE_DIR}/cmake/EmbedCatalogues.cmake"
    DEPENDS ${mo_files} "${PROJECT_SOURCE_DIR}/cmake/EmbedCatalogues.cmake"
    COMMENT "Embedding the compiled catalogues")
  target_sources(${target} PRIVATE "${generated}")
endfunction()

# The launcher entry and the AppStream metadata with every catalogue's translations merged in.
function(orvane_translate_packaging desktop metainfo)
  set(po_files)
  foreach(language IN LISTS ORVANE_LANGUAGES)
    list(APPEND po_files "${ORVANE_PO_DIR}/${language}.po")
  endforeach()
  add_custom_command(OUTPUT "${desktop}"
    COMMAND ${MSGFMT} --desktop --template=${PROJECT_SOURCE_DIR}/${ORVANE_DESKTOP_TEMPLATE} -d ${ORVANE_PO_DIR}
            -o "${desktop}"
    DEPENDS ${PROJECT_SOURCE_DIR}/${ORVANE_DESKTOP_TEMPLATE} ${po_files} "${ORVANE_PO_DIR}/LINGUAS"
    COMMENT "Translating the desktop entry")
  add_custom_command(OUTPUT "${metainfo}"
    COMMAND ${MSGFMT} --xml -L MetaInfo --template=${PROJECT_SOURCE_DIR}/${ORVANE_METAINFO_TEMPLATE}
            -d ${ORVANE_PO_DIR} -o "${metainfo}"
    DEPENDS ${PROJECT_SOURCE_DIR}/${ORVANE_METAINFO_TEMPLATE} ${po_files} "${ORVANE_PO_DIR}/LINGUAS"
    COMMENT "Translating the AppStream metadata")
endfunction()
