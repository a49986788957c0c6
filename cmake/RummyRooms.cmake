# Rooms: the game's folders, each its own target, linked only as the layer
# rules allow.
#
# A room's headers are included by their path from the repository root
# ("xmpp/session/CJabber.h", "Classes/app/RummyApplication.h", "velmo/Log.h");
# a file may name a header of its own folder by its bare name. The path works
# only for targets that link the room: each room publishes a staging folder
# in the build tree holding links to its own headers and nothing else, so a
# room that includes a header of a room it may not link fails to compile
# ("No such file or directory"), and a room that lists a forbidden room in
# its links fails at configure time.

set(RUMMY_ROOM_STAGE "${CMAKE_BINARY_DIR}/rooms")

# Which rooms each room may link directly. Platform libraries (engine_*,
# jingle, host) and outside libraries are not rooms and are not checked here.
set(RUMMY_ROOM_ALLOW_velmo "")
set(RUMMY_ROOM_ALLOW_rummy_xmpp_records velmo)
set(RUMMY_ROOM_ALLOW_rummy_xmpp_tasks rummy_xmpp_records velmo)
set(RUMMY_ROOM_ALLOW_rummy_xmpp_tasks_table rummy_xmpp_tasks rummy_xmpp_records velmo)
set(RUMMY_ROOM_ALLOW_rummy_xmpp_tasks_lobby rummy_xmpp_tasks rummy_xmpp_records velmo)
set(RUMMY_ROOM_ALLOW_rummy_xmpp_tasks_platform rummy_xmpp_tasks rummy_xmpp_records velmo)
set(RUMMY_ROOM_ALLOW_rummy_xmpp_login rummy_xmpp_records velmo)
set(RUMMY_ROOM_ALLOW_rummy_xmpp_session_api rummy_xmpp_records velmo)
set(RUMMY_ROOM_ALLOW_rummy_xmpp_session
  rummy_xmpp_session_api rummy_xmpp_login rummy_xmpp_tasks rummy_xmpp_tasks_table
  rummy_xmpp_tasks_lobby rummy_xmpp_tasks_platform rummy_xmpp_records velmo)
# The table model reaches the application only through the interfaces it is
# given (Classes/model/TableServices.h): the records and velmo, nothing else.
set(RUMMY_ROOM_ALLOW_rummy_model rummy_xmpp_records velmo)
set(RUMMY_ROOM_ALLOW_rummy_app rummy_model rummy_xmpp_session rummy_xmpp_session_api rummy_xmpp_records velmo)
# Every screen room: the application, the shared widgets, the records.
set(RUMMY_ROOM_ALLOW_ui rummy_app rummy_ui_common rummy_xmpp_records velmo)
# The tutorial table is the table screen specialised: its room may also link the table's.
set(RUMMY_ROOM_ALLOW_rummy_ui_tutorial ${RUMMY_ROOM_ALLOW_ui} rummy_ui_table)
# The screens' aggregate: every screen room, for the makers the application asks for.
set(RUMMY_ROOM_ALLOW_rummy_ui rummy_ui_common rummy_ui_lobby rummy_ui_login rummy_ui_settings rummy_ui_social rummy_ui_table rummy_ui_tutorial rummy_ui_web rummy_app rummy_xmpp_records velmo)

# The allow-list of a room; screen rooms (rummy_ui_*) share one unless named above.
function(rummy_room_allowed name out)
  if(DEFINED RUMMY_ROOM_ALLOW_${name})
    set(${out} "${RUMMY_ROOM_ALLOW_${name}}" PARENT_SCOPE)
  elseif(name MATCHES "^rummy_ui_")
    set(${out} "${RUMMY_ROOM_ALLOW_ui}" PARENT_SCOPE)
  else()
    message(FATAL_ERROR "Room ${name} has no rule in cmake/RummyRooms.cmake; add one beside its neighbours.")
  endif()
endfunction()

# Refuses a link to a room the rules do not allow.
function(rummy_room_check_links name)
  rummy_room_allowed(${name} allowed)
  foreach(lib ${ARGN})
    if(lib STREQUAL "velmo" OR lib MATCHES "^rummy_(xmpp|model|app|ui)")
      if(NOT lib IN_LIST allowed)
        message(FATAL_ERROR
          "Room ${name} may not link ${lib}: the layer rules allow only [${allowed}]. "
          "Screens reach the session and the tasks through RummyApplication.")
      endif()
    endif()
  endforeach()
endfunction()

# Links the headers HEADERS (absolute paths) of a room into its staging
# folder under their path from the repository root.
function(rummy_stage_headers name)
  set(stage "${RUMMY_ROOM_STAGE}/${name}")
  file(REMOVE_RECURSE "${stage}")
  foreach(header ${ARGN})
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${header}")
    get_filename_component(rel_dir "${rel}" DIRECTORY)
    file(MAKE_DIRECTORY "${stage}/${rel_dir}")
    file(CREATE_LINK "${header}" "${stage}/${rel}" SYMBOLIC)
  endforeach()
  file(MAKE_DIRECTORY "${stage}")
endfunction()

# rummy_room(NAME DIRS dir... [HEADERS h...] [EXTRA_SOURCES s...]
#            [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [EXCLUDE_FROM_ALL])
# A room built from every .cpp of its folders (not their sub-folders), its
# headers staged. With HEADERS it publishes just those headers (an interface
# room over part of a folder). Without sources it is an interface target.
function(rummy_room name)
  cmake_parse_arguments(ARG "EXCLUDE_FROM_ALL" "" "DIRS;HEADERS;EXTRA_SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  rummy_room_check_links(${name} ${ARG_PUBLIC_LIBS} ${ARG_PRIVATE_LIBS})
  set(sources "")
  set(headers "")
  if(ARG_HEADERS)
    foreach(h ${ARG_HEADERS})
      list(APPEND headers "${CMAKE_CURRENT_SOURCE_DIR}/${h}")
    endforeach()
  else()
    foreach(dir ${ARG_DIRS})
      get_filename_component(abs_dir "${dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
      file(GLOB dir_sources CONFIGURE_DEPENDS "${abs_dir}/*.cpp")
      file(GLOB dir_headers CONFIGURE_DEPENDS "${abs_dir}/*.h")
      list(APPEND sources ${dir_sources})
      list(APPEND headers ${dir_headers})
    endforeach()
  endif()
  list(APPEND sources ${ARG_EXTRA_SOURCES})
  list(SORT sources)
  rummy_stage_headers(${name} ${headers})
  if(sources)
    add_library(${name} STATIC ${sources})
    rummy_warnings(${name})
    target_include_directories(${name} PUBLIC "${RUMMY_ROOM_STAGE}/${name}" ${RUMMY_PLATFORM_INCLUDE})
    target_compile_definitions(${name} PRIVATE RUMMY_RESOURCES_DIR="${RUMMY_RESOURCES_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    if(ARG_EXCLUDE_FROM_ALL)
      set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL TRUE)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${RUMMY_ROOM_STAGE}/${name}" ${RUMMY_PLATFORM_INCLUDE})
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_LIBS})
  endif()
endfunction()
