# What `cmake --install` puts where a Linux desktop looks: the programs, the launcher entry, the icon,
# the AppStream metadata, the man pages and the shell completion. The files come from packaging/.
include(GNUInstallDirs)

# The application id: the name of the desktop entry, the icon and the AppStream component.
set(ORVANE_APP_ID io.orvane.Study)
set(ORVANE_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(ORVANE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/orvane-study)
set(ORVANE_GENERATED_DIR ${PROJECT_BINARY_DIR}/packaging)

foreach(program IN ITEMS Orvane_Study orvane orvane-reminders)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# Debian wants man pages and changelogs compressed, without a time stamp that would change each build.
set(generated_files)
function(orvane_gzip source destination)
  get_filename_component(name ${source} NAME)
  set(output ${ORVANE_GENERATED_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${output} COMMAND gzip -9nc ${source} > ${output} DEPENDS ${source} VERBATIM)
  install(FILES ${output} DESTINATION ${destination})
  set(generated_files ${generated_files} ${output} PARENT_SCOPE)
endfunction()

orvane_gzip(${ORVANE_PACKAGING_DIR}/orvane.1 ${CMAKE_INSTALL_MANDIR}/man1)
orvane_gzip(${ORVANE_PACKAGING_DIR}/changelog ${ORVANE_DOC_DIR})
install(FILES ${ORVANE_PACKAGING_DIR}/copyright DESTINATION ${ORVANE_DOC_DIR})
install(FILES ${ORVANE_PACKAGING_DIR}/orvane.bash-completion DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME orvane)

if(TARGET orvane-reminders)
  orvane_gzip(${ORVANE_PACKAGING_DIR}/orvane-reminders.1 ${CMAKE_INSTALL_MANDIR}/man1)
endif()

if(TARGET Orvane_Study)
  orvane_gzip(${ORVANE_PACKAGING_DIR}/Orvane_Study.1 ${CMAKE_INSTALL_MANDIR}/man1)
  set(desktop_entry ${ORVANE_GENERATED_DIR}/${ORVANE_APP_ID}.desktop)
  set(metainfo ${ORVANE_GENERATED_DIR}/${ORVANE_APP_ID}.metainfo.xml)
  orvane_translate_packaging(${desktop_entry} ${metainfo})
  install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  list(APPEND generated_files ${desktop_entry} ${metainfo})

  # The icon: the window's own SVG, and the bitmap sizes that launchers without SVG support pick.
  set(icon_source ${PROJECT_SOURCE_DIR}/data/orvane-study.svg)
  set(icon_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${icon_source} DESTINATION ${icon_dir}/scalable/apps RENAME ${ORVANE_APP_ID}.svg)
  find_program(ORVANE_RSVG_CONVERT rsvg-convert REQUIRED)
  foreach(size IN ITEMS 48 128 256)
    set(png ${ORVANE_GENERATED_DIR}/${size}/${ORVANE_APP_ID}.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVANE_GENERATED_DIR}/${size}
      COMMAND ${ORVANE_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon_source}
      DEPENDS ${icon_source}
      VERBATIM)
    install(FILES ${png} DESTINATION ${icon_dir}/${size}x${size}/apps)
    list(APPEND generated_files ${png})
  endforeach()
endif()

add_custom_target(orvane_install_files ALL DEPENDS ${generated_files})
