# Runs `rummy --gallery OUT` over a fresh data folder and checks what it
# wrote: index.html, every screen area's heading, one <img> per PNG in the
# folder (both orientations of the screens that have them), no failed
# entry, not one blank picture (COLOURS is rummy_screenshot_colours), and the
# screens that follow each other (pager pages, guided steps) told apart.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${OUT}-data ${RUMMY} --gallery ${OUT}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${OUT}-data)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "rummy --gallery exited with ${status}:\n${out}\n${err}")
endif()
if(NOT EXISTS ${OUT}/index.html)
  message(FATAL_ERROR "no index.html in ${OUT}")
endif()
file(READ ${OUT}/index.html index)
if(index MATCHES "class=\"failed\"")
  message(FATAL_ERROR "the index lists failed pictures:\n${index}")
endif()
foreach(area launch login lobby table declare results social store web settings tutorial help popups)
  if(NOT index MATCHES "<h2>${area}</h2>")
    message(FATAL_ERROR "the index has no ${area} section")
  endif()
endforeach()
# The sample tables with hands, both orientations of an upright screen, and
# the screens a player meets on the way: the welcome pager's pages, the
# sign-up form, the requests list, the 21-card chooser, the guided steps.
foreach(name table_points_2_seats_13_cards_landscape table_points_6_seats_13_cards_landscape
             table_twenty_one_cards_6_seats_landscape table_pool_101_3_seats_landscape
             lobby_lobby_landscape lobby_lobby_portrait
             popups_welcome_page_1_landscape popups_welcome_page_2_landscape popups_welcome_page_3_landscape
             login_sign_up_form_landscape social_private_chat_dialog_landscape lobby_game_requests_landscape
             lobby_twenty_one_cards_chooser_landscape declare_declaration_help_landscape
             tutorial_tutorial_step_1_landscape tutorial_tutorial_step_2_landscape
             tutorial_tutorial_arranging_landscape)
  if(NOT index MATCHES "src=\"${name}.png\"")
    message(FATAL_ERROR "the index does not show ${name}.png")
  endif()
endforeach()
# The pager turns: each page is a picture of its own; and each guided step
# shows something the one before did not.
foreach(pair "popups_welcome_page_1;popups_welcome_page_2" "popups_welcome_page_2;popups_welcome_page_3"
             "tutorial_tutorial_step_menu;tutorial_tutorial_step_1" "tutorial_tutorial_step_1;tutorial_tutorial_step_2"
             "lobby_lobby;lobby_game_requests" "lobby_lobby;lobby_twenty_one_cards_chooser")
  list(GET pair 0 first)
  list(GET pair 1 second)
  file(SHA256 ${OUT}/${first}_landscape.png first_hash)
  file(SHA256 ${OUT}/${second}_landscape.png second_hash)
  if(first_hash STREQUAL second_hash)
    message(FATAL_ERROR "${first} and ${second} show the same picture")
  endif()
endforeach()
file(GLOB pictures RELATIVE ${OUT} ${OUT}/*.png)
list(LENGTH pictures count)
string(REGEX MATCHALL "<img src=\"[^\"]+\"" images "${index}")
list(LENGTH images shown)
if(count EQUAL 0 OR NOT count EQUAL shown)
  message(FATAL_ERROR "${count} pictures in ${OUT} but ${shown} in the index")
endif()
foreach(picture ${pictures})
  if(NOT index MATCHES "src=\"${picture}\"")
    message(FATAL_ERROR "${picture} is not in the index")
  endif()
  execute_process(COMMAND ${COLOURS} ${OUT}/${picture} RESULT_VARIABLE blank OUTPUT_QUIET)
  if(NOT blank EQUAL 0)
    message(FATAL_ERROR "${picture} is blank or unreadable")
  endif()
endforeach()
message(STATUS "${count} pictures, none blank")
