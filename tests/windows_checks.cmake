# The Windows launcher's real-window check: zebkin-setup.exe under wine and Xvfb, with the
# programs it needs cross-built beside it: the Windows stand-in game, the demo folder tool and a
# probe that reads a window as Windows sees it.
enable_language(C)

add_executable(zk-standin-win WIN32 ${PROJECT_SOURCE_DIR}/tools/standin-win/main.c)
target_link_options(zk-standin-win PRIVATE -municode -static)

file(GLOB ZK_DEMO_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/demo/*.cpp)
add_executable(zk-demo ${ZK_DEMO_SOURCES})
target_link_libraries(zk-demo PRIVATE zk_formats)
target_include_directories(zk-demo PRIVATE ${PROJECT_SOURCE_DIR}/tools ${CMAKE_CURRENT_SOURCE_DIR})
target_link_options(zk-demo PRIVATE -static)

add_executable(zk-winprobe ${CMAKE_CURRENT_SOURCE_DIR}/xvfb-wine/winprobe.c)
target_link_options(zk-winprobe PRIVATE -municode -static)

find_program(ZK_WINE wine)
find_program(ZK_XVFB_RUN xvfb-run)
find_program(ZK_XDOTOOL xdotool)
if(ZK_WINE AND ZK_XVFB_RUN AND ZK_XDOTOOL)
  # The prefix is the build's own: made on the first run (about 20 s), warm after.
  add_test(NAME windows.window
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb-wine/win32_window.sh
            $<TARGET_FILE:zebkin-setup> $<TARGET_FILE:zk-standin-win> $<TARGET_FILE:zk-demo>
            $<TARGET_FILE:zk-winprobe> ${CMAKE_CURRENT_BINARY_DIR}/win32-window
            ${CMAKE_BINARY_DIR}/wineprefix)
  set_tests_properties(windows.window PROPERTIES TIMEOUT 240 RUN_SERIAL TRUE LABELS e2e)
  # The longest game folder path the game is started from, and one character more refused.
  add_test(NAME windows.long_path
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb-wine/win32_long_path.sh
            $<TARGET_FILE:zebkin-setup> $<TARGET_FILE:zk-standin-win> $<TARGET_FILE:zk-demo>
            $<TARGET_FILE:zk-winprobe> ${CMAKE_CURRENT_BINARY_DIR}/win32-long-path
            ${CMAKE_BINARY_DIR}/wineprefix)
  set_tests_properties(windows.long_path PROPERTIES TIMEOUT 200 RUN_SERIAL TRUE LABELS e2e)
  # A game busy while it starts: the window answers meanwhile.
  add_test(NAME windows.busy_game
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb-wine/win32_busy_game.sh
            $<TARGET_FILE:zebkin-setup> $<TARGET_FILE:zk-standin-win> $<TARGET_FILE:zk-demo>
            ${CMAKE_CURRENT_BINARY_DIR}/win32-busy-game ${CMAKE_BINARY_DIR}/wineprefix)
  set_tests_properties(windows.busy_game PROPERTIES TIMEOUT 220 RUN_SERIAL TRUE LABELS e2e)
  # The match set up with the mouse comes back at the next start and reaches the game.
  add_test(NAME windows.match_remembered
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb-wine/win32_match.sh
            $<TARGET_FILE:zebkin-setup> $<TARGET_FILE:zk-standin-win> $<TARGET_FILE:zk-demo>
            ${CMAKE_CURRENT_BINARY_DIR}/win32-match ${CMAKE_BINARY_DIR}/wineprefix)
  set_tests_properties(windows.match_remembered PROPERTIES TIMEOUT 200 RUN_SERIAL TRUE LABELS e2e)
  # The map page's list: a user map picked with the keyboard reaches the game.
  add_test(NAME windows.map_list
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb-wine/win32_map_list.sh
            $<TARGET_FILE:zebkin-setup> $<TARGET_FILE:zk-standin-win> $<TARGET_FILE:zk-demo>
            ${CMAKE_CURRENT_BINARY_DIR}/win32-map-list ${CMAKE_BINARY_DIR}/wineprefix)
  set_tests_properties(windows.map_list PROPERTIES TIMEOUT 200 RUN_SERIAL TRUE LABELS e2e)
  # The real engine's Windows build started by the launcher; skipped where it is not beside the
  # project.
  set(ZK_ENGINE_DIR ${PROJECT_SOURCE_DIR}/../shared/engine CACHE PATH
    "The real engine's builds (eduke32, eduke32.exe), for tests")
  add_test(NAME windows.engine_launch
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/engine/win32_launch.sh
            $<TARGET_FILE:zebkin-setup> $<TARGET_FILE:zk-demo> $<TARGET_FILE:zk-winprobe>
            ${ZK_ENGINE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/win32-engine ${CMAKE_BINARY_DIR}/wineprefix)
  set_tests_properties(windows.engine_launch PROPERTIES TIMEOUT 240 RUN_SERIAL TRUE
    SKIP_RETURN_CODE 77 LABELS e2e)
endif()

# The Win32 backend's own tests: the backends' table of checks, its windows on screens of other
# DPIs, the launcher's map page. They need a display.
add_executable(zk_win32_tests ${CMAKE_CURRENT_SOURCE_DIR}/win32/win32form_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/win32/mappage_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/win32/backend_checks_test.cpp test_main.cpp
  support/game_folder.cpp support/scripted_dialogs.cpp support/backend_checks.cpp)
target_link_libraries(zk_win32_tests PRIVATE zk_core gtest)
target_include_directories(zk_win32_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_options(zk_win32_tests PRIVATE -static)
if(ZK_WINE AND ZK_XVFB_RUN)
  add_test(NAME windows.form
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb-wine/win32_form.sh
            $<TARGET_FILE:zk_win32_tests> ${CMAKE_BINARY_DIR}/wineprefix)
  set_tests_properties(windows.form PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE LABELS window)
endif()

# The functions of Windows 10 that the launcher looks up at run time: imported, they would keep
# it from starting on older Windows.
find_program(ZK_OBJDUMP x86_64-w64-mingw32-objdump)
if(ZK_OBJDUMP)
  add_test(NAME windows.imports
    COMMAND bash -c [=[
      imports=$("$0" -p "$1") && grep -q CreateWindowExW <<<"$imports" || exit 2
      if grep -E 'ForDpi|DpiForWindow|DpiForSystem|DpiAwarenessContext' <<<"$imports"; then
        echo "imported directly, found only on Windows 10: the above"
        exit 1
      fi]=] ${ZK_OBJDUMP} $<TARGET_FILE:zebkin-setup>)
  set_tests_properties(windows.imports PROPERTIES LABELS unit)
endif()
