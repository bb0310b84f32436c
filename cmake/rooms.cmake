# The rooms of the code and what each may include, as the include check (include_layers.cmake) and
# the check of docs/ARCHITECTURE.md (architecture_rooms.cmake) read them. Include it; it defines
# variables and functions only.

# The runtime's rooms. room: its layer, then the paths (folders end in /) that make it up. A room
# includes its own files and those of rooms of a lower layer; rooms of one layer include each other
# in one direction only.
set(qv_rooms common entries internal records trace winapi masks net session panel frames display)
set(qv_room_common 0 common/)
set(qv_room_entries 1 runtime/entries/ runtime/entries.h runtime/entry_info.h runtime/entry_list.inc)
set(qv_room_internal 1 runtime/entries/internal/)
set(qv_room_records 2 runtime/records/)
set(qv_room_trace 2 runtime/trace/)
set(qv_room_winapi 3 runtime/winapi/)
set(qv_room_masks 4 runtime/masks/)
set(qv_room_net 4 runtime/net/)
set(qv_room_session 5 runtime/session/)
set(qv_room_panel 5 runtime/panel/)
set(qv_room_frames 5 runtime/frames/)
set(qv_room_display 6 runtime/display/)

# The rooms of the programs outside QV32. room: its paths (a * stands for one folder), then REACHES
# and the rooms it may include besides its own. Of the runtime's rooms a program reaches common,
# entries (the declarations and the typed calls of the exported entries) and records only, and of
# the programs' rooms only those below it. A path ending in .* names the files of one stem, its
# header and its source.
set(qv_program_rooms panels copybook floor base model generator dialogs design tools controller shell qvcopyc panelforge files message serverstate serverlinks serverlogin server client config converter legacy prescan panelconv sources wizard)
set(qv_program_panels */panels/ editor/*/panels/ editor/*/*/panels/ server/*/panels/ converter/*/panels/ REACHES common)
set(qv_program_copybook floor/copybook/ REACHES common)
set(qv_program_floor floor/ REACHES common entries records)
set(qv_program_base editor/base/ REACHES common entries records floor)
set(qv_program_model editor/model/ REACHES common entries records copybook floor base)
set(qv_program_generator editor/generator/ REACHES common entries records copybook floor base model)
set(qv_program_dialogs editor/dialogs/ REACHES common entries records panels copybook floor base model generator)
set(qv_program_design editor/design/ REACHES common entries records panels copybook floor base model generator dialogs)
set(qv_program_tools editor/tools/ REACHES common entries records panels copybook floor base model generator design dialogs)
set(qv_program_controller editor/controller/ REACHES common entries records panels copybook floor base model generator design dialogs tools)
set(qv_program_shell editor/shell/ REACHES common entries records panels floor base model generator design dialogs tools controller)
set(qv_program_qvcopyc tools/qvcopyc/ REACHES common records copybook)
set(qv_program_panelforge tools/panelforge/ REACHES common entries records floor base model generator design)
set(qv_program_files server/files/ REACHES common entries records)
set(qv_program_message server/message/ REACHES common entries records panels floor)
set(qv_program_serverstate server/address_records.* server/client_place.* server/connection_side.* server/console_fields.* server/farm_load.* server/farm_records.* server/installation.* server/link_keys.* server/link_records.* server/log_texts.* server/login_context.* server/menu_tokens.* server/server_clock.* server/server_state.* server/server_tables.* server/server_trace.* server/settings_record.* server/table_records.* server/wait_faults.* REACHES common entries records panels floor files)
set(qv_program_serverlinks server/connections.* server/day_change.* server/farm.* server/idle_logins.* server/job_launch.* server/job_list.* server/jobs.* server/listeners.* server/login_pool.* server/login_reply.* REACHES common entries records panels floor files serverstate)
set(qv_program_serverlogin server/admission.* server/client_requests.* server/login.* server/menu_placement.* REACHES common entries records panels floor files serverstate serverlinks)
set(qv_program_server server/ REACHES common entries records panels floor files serverstate serverlinks serverlogin)
set(qv_program_client client/ REACHES common entries records panels floor)
set(qv_program_config config/ REACHES common entries records panels floor files)
set(qv_program_converter converter/ REACHES common entries records copybook floor base model generator)
set(qv_program_legacy converter/legacy/ REACHES common)
set(qv_program_prescan converter/prescan/ REACHES common entries records panels floor legacy)
set(qv_program_panelconv converter/panels/ REACHES common entries records panels copybook floor base model generator dialogs legacy)
set(qv_program_sources converter/sources/ REACHES common entries records panels floor legacy)
set(qv_program_wizard converter/wizard/ REACHES common entries records panels floor base prescan panelconv sources)

# The runtime's rooms that programs may reach.
set(qv_program_side_rooms common entries records)

# The folders whose sources the include check reads.
set(qv_checked_folders common runtime floor editor tools server client config converter)

# The folders whose own files (not those of their subfolders) include each other in one direction
# only: no file includes one that reaches it again through the includes of the folder.
set(qv_one_way_folders server/)

# The paths and the reached rooms of a program room.
function(qv_program_paths room out)
  set(entry ${qv_program_${room}})
  list(FIND entry REACHES at)
  list(SUBLIST entry 0 ${at} paths)
  set(${out} ${paths} PARENT_SCOPE)
endfunction()
function(qv_program_reaches room out)
  set(entry ${qv_program_${room}})
  list(FIND entry REACHES at)
  math(EXPR first "${at} + 1")
  list(SUBLIST entry ${first} -1 reaches)
  set(${out} ${reaches} PARENT_SCOPE)
endfunction()

# The runtime's paths of a room, without its layer.
function(qv_room_paths room out)
  set(paths ${qv_room_${room}})
  list(POP_FRONT paths layer)
  set(${out} ${paths} PARENT_SCOPE)
endfunction()

# The paths of any room, the runtime's or a program's.
function(qv_paths_of room out)
  if(room IN_LIST qv_rooms)
    qv_room_paths(${room} paths)
  else()
    qv_program_paths(${room} paths)
  endif()
  set(${out} ${paths} PARENT_SCOPE)
endfunction()

# Whether a path lies in a room's path: a folder (ending in /, with * for one folder) holds what
# lies below it, a stem ending in .* its files, a file is itself. The length of the match measures
# how closely it fits.
function(qv_path_fit path pattern out)
  if(pattern MATCHES "\\.\\*$")
    string(REGEX REPLACE "\\*$" "" stem "${pattern}")
    string(FIND "${path}" "${stem}" at)
    if(at EQUAL 0)
      string(LENGTH "${stem}" n)
      string(SUBSTRING "${path}" ${n} -1 rest)
      if(rest MATCHES "^[a-z]+$")
        string(LENGTH "${pattern}" n)
        set(${out} ${n} PARENT_SCOPE)
        return()
      endif()
    endif()
    set(${out} 0 PARENT_SCOPE)
    return()
  endif()
  if(NOT pattern MATCHES "/$")
    if(path STREQUAL pattern)
      string(LENGTH "${pattern}" n)
      set(${out} ${n} PARENT_SCOPE)
      return()
    endif()
    set(${out} 0 PARENT_SCOPE)
    return()
  endif()
  string(REPLACE "." "\\." regex "${pattern}")
  string(REPLACE "*" "[^/]+" regex "${regex}")
  if(path MATCHES "^${regex}")
    string(LENGTH "${pattern}" n)
    set(${out} ${n} PARENT_SCOPE)
    return()
  endif()
  set(${out} 0 PARENT_SCOPE)
endfunction()

# The room of a path relative to the checkout: the room whose path fits it most closely, or "".
# Each path is looked up once.
function(qv_room_of path out)
  get_property(known GLOBAL PROPERTY "qv_room_of_${path}" SET)
  if(known)
    get_property(room GLOBAL PROPERTY "qv_room_of_${path}")
    set(${out} "${room}" PARENT_SCOPE)
    return()
  endif()
  set(best "")
  set(bestFit 0)
  foreach(room IN LISTS qv_rooms qv_program_rooms)
    qv_paths_of(${room} paths)
    foreach(p IN LISTS paths)
      qv_path_fit("${path}" "${p}" fit)
      if(fit GREATER bestFit)
        set(best ${room})
        set(bestFit ${fit})
      endif()
    endforeach()
  endforeach()
  set_property(GLOBAL PROPERTY "qv_room_of_${path}" "${best}")
  set(${out} "${best}" PARENT_SCOPE)
endfunction()
