# Embeds the fonts and the icons in use from assets/node_modules (fetched by scripts/bootstrap).
# Whatever is missing is left out, so the build never fails for lack of them.
set(ORVANE_ASSET_DIR "${PROJECT_SOURCE_DIR}/assets/node_modules")

set(ORVANE_FONT_FILES
  @expo-google-fonts/fraunces/400Regular/Fraunces_400Regular.ttf
  @expo-google-fonts/fraunces/600SemiBold/Fraunces_600SemiBold.ttf
  @expo-google-fonts/fraunces/700Bold/Fraunces_700Bold.ttf
  @expo-google-fonts/nunito-sans/400Regular/NunitoSans_400Regular.ttf
  @expo-google-fonts/nunito-sans/600SemiBold/NunitoSans_600SemiBold.ttf
  @expo-google-fonts/nunito-sans/700Bold/NunitoSans_700Bold.ttf
)

# Icons drawn by the program, each embedded outlined and filled.
set(ORVANE_ICONS add calendar_month checklist chevron_left chevron_right dashboard school settings close)
# The settings page.
list(APPEND ORVANE_ICONS warning check_circle download upload delete)

function(orvane_embed_assets target)
  set(files)
  foreach(font IN LISTS ORVANE_FONT_FILES)
    set(path "${ORVANE_ASSET_DIR}/${font}")
    if(EXISTS "${path}")
      get_filename_component(name "${font}" NAME)
      set_source_files_properties("${path}" PROPERTIES QT_RESOURCE_ALIAS "fonts/${name}")
      list(APPEND files "${path}")
    endif()
  endforeach()
  foreach(icon IN LISTS ORVANE_ICONS)
    foreach(style outlined filled)
      set(path "${ORVANE_ASSET_DIR}/@material-design-icons/svg/${style}/${icon}.svg")
      if(EXISTS "${path}")
        set_source_files_properties("${path}" PROPERTIES QT_RESOURCE_ALIAS "icons/${style}/${icon}.svg")
        list(APPEND files "${path}")
      endif()
    endforeach()
  endforeach()
  # The application icon is our own and always present.
  set(app_icon "${PROJECT_SOURCE_DIR}/data/orvane-study.svg")
  set_source_files_properties("${app_icon}" PROPERTIES QT_RESOURCE_ALIAS "icons/orvane-study.svg")
  list(APPEND files "${app_icon}")
  if(NOT EXISTS "${ORVANE_ASSET_DIR}")
    message(WARNING "Fonts and icons were not found in ${ORVANE_ASSET_DIR}; run scripts/bootstrap")
  endif()
  qt_add_resources(${target} orvane_embedded_assets PREFIX "/" FILES ${files})
endfunction()
