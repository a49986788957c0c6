cmake_minimum_required(VERSION 3.25)
# Run with cmake -P: a screen room that lists the session among its links is
# refused at configure time.
include(${RUMMY_SOURCE_DIR}/cmake/RummyRooms.cmake)
rummy_room_check_links(rummy_ui_lobby rummy_app rummy_xmpp_session)
