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
set(ORVANE_ICONS
  access_time add alarm arrow_back auto_awesome bolt bookmark calendar_month calendar_view_month check check_box
  check_box_outline_blank check_circle checklist chevron_left chevron_right circle close dark_mode dashboard
  delete delete_outline download drag_indicator edit emoji_events event event_note expand_less expand_more
  file_download file_upload filter_list flag folder history info insights language light_mode brightness_auto
  local_fire_department location_on menu_book more_vert notifications notifications_off open_in_new open_with
  palette place play_arrow push_pin radio_button_unchecked restore schedule school settings star star_border task_alt
  timer today trending_up upload videocam view_day view_week warning waving_hand
)

function(orvane_embed_assets target)
  set(fonts)
  foreach(font IN LISTS ORVANE_FONT_FILES)
    set(path "${ORVANE_ASSET_DIR}/${font}")
    if(EXISTS "${path}")
      get_filename_component(name "${font}" NAME)
      set_source_files_properties("${path}" PROPERTIES QT_RESOURCE_ALIAS "fonts/${name}")
      list(APPEND fonts "${path}")
    endif()
  endforeach()
  # Uncompressed: the fonts are registered at every start, straight from where they lie in the program.
  if(fonts)
    qt_add_resources(${target} orvane_embedded_fonts PREFIX "/" OPTIONS --no-compress FILES ${fonts})
  endif()
  set(files)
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
