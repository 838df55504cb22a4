# The editor's tests: one binary per folder, as for the other layers. The
# engine tests bind fake libraries built here; the start tests run the zel
# program of the build as a user would.
set(ZEL_FAKE_ENGINES "")
function(zel_fake_engine name)
  add_library(${name} SHARED ${CMAKE_CURRENT_SOURCE_DIR}/editor/engine/fake/FakeEngine.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/fake-engines)
  set(ZEL_FAKE_ENGINES ${ZEL_FAKE_ENGINES} ${name} PARENT_SCOPE)
endfunction()
zel_fake_engine(fake_engine_current)
zel_fake_engine(fake_engine_100160 FAKE_VERSION=100160)
zel_fake_engine(fake_engine_100161 FAKE_VERSION=100161)
zel_fake_engine(fake_engine_no_setflag6 FAKE_WITHOUT_SETFLAG6)
zel_fake_engine(fake_engine_no_configuration FAKE_CONFIGURATION_RESULT=-3)
zel_fake_engine(fake_engine_three_modes FAKE_MODE_COUNT=3)

zel_test_binary(editor_engine_tests editor/engine zeleditor)
add_dependencies(editor_engine_tests ${ZEL_FAKE_ENGINES})
target_compile_definitions(editor_engine_tests PRIVATE ZEL_FAKE_ENGINES="${CMAKE_CURRENT_BINARY_DIR}/fake-engines")
zel_test_binary(editor_settings_tests editor/settings zeleditor)
zel_test_binary(editor_commands_tests editor/commands zeleditor)
if(TARGET zelvalidator)
  # Pictures of the screen of a test's own Xvfb.
  add_executable(zel_screen_grab ${CMAKE_CURRENT_SOURCE_DIR}/support/ScreenGrab.cpp)
  target_link_libraries(zel_screen_grab PRIVATE Qt6::Gui)
  zel_test_binary(editor_app_tests editor/app zeleditor)
  add_dependencies(editor_app_tests zel zelvalidator default_configuration zel_screen_grab)
  target_compile_definitions(editor_app_tests PRIVATE ZEL_EDITOR="$<TARGET_FILE:zel>"
    ZEL_BUILD_ROOT="${CMAKE_BINARY_DIR}" ZEL_DESKTOP_FILE="${CMAKE_BINARY_DIR}/share/applications/zel-tagwarden.desktop"
    ZEL_SOURCE_DESKTOP_FILE="${PROJECT_SOURCE_DIR}/editor/resources/zel-tagwarden.desktop"
    ZEL_SCREEN_GRAB="$<TARGET_FILE:zel_screen_grab>" ZEL_TEST_ARTIFACTS="${CMAKE_BINARY_DIR}/test-artifacts"
    ZEL_LSAN_DESKTOP="${CMAKE_CURRENT_SOURCE_DIR}/lsan-desktop.supp" ZEL_ENGINE_LIBRARY="$<TARGET_FILE:zelvalidator>")
endif()
# The window's and the views' tests type keys at a view inside a window, as
# a user does.
find_package(Qt6 REQUIRED COMPONENTS Test)
zel_test_binary(editor_window_tests editor/window zeleditor Qt6::Test)
add_dependencies(editor_window_tests ${ZEL_FAKE_ENGINES})
target_compile_definitions(editor_window_tests PRIVATE ZEL_FAKE_ENGINES="${CMAKE_CURRENT_BINARY_DIR}/fake-engines")
# The web fetch and the update check against servers of our own on
# 127.0.0.1, the drop window and help, with the fake engines.
foreach(folder web update dragdrop help)
  zel_test_binary(editor_${folder}_tests editor/${folder} zeleditor Qt6::Test)
  add_dependencies(editor_${folder}_tests ${ZEL_FAKE_ENGINES})
  target_compile_definitions(editor_${folder}_tests PRIVATE
    ZEL_FAKE_ENGINES="${CMAKE_CURRENT_BINARY_DIR}/fake-engines"
    ZEL_TEST_ARTIFACTS="${CMAKE_BINARY_DIR}/test-artifacts"
    ZEL_WEB_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/editor/web/fixtures")
endforeach()
zel_test_binary(editor_dialogs_tests editor/dialogs zeleditor)
zel_test_binary(editor_program_tests editor/program zeleditor)
zel_test_binary(editor_view_tests editor/view zeleditor Qt6::Test)
# Documents, their messages and their tabs; where they validate they bind
# the engine library of this build.
zel_test_binary(editor_document_tests editor/document zeleditor Qt6::Test)
zel_test_binary(editor_results_tests editor/results zeleditor)
zel_test_binary(editor_schemes_tests editor/schemes zeleditor Qt6::Test)
zel_test_binary(editor_encoding_tests editor/encoding zeleditor)
# The Options menu in a window, with this build's engine library.
zel_test_binary(editor_options_tests editor/options zeleditor Qt6::Test)
add_dependencies(editor_options_tests ${ZEL_FAKE_ENGINES})
target_compile_definitions(editor_options_tests PRIVATE ZEL_FAKE_ENGINES="${CMAKE_CURRENT_BINARY_DIR}/fake-engines")
zel_test_binary(editor_spell_tests editor/spell zeleditor Qt6::Test)
add_dependencies(editor_spell_tests ${ZEL_FAKE_ENGINES})
target_compile_definitions(editor_spell_tests PRIVATE ZEL_FAKE_ENGINES="${CMAKE_CURRENT_BINARY_DIR}/fake-engines")
zel_test_binary(editor_tabs_tests editor/tabs zeleditor Qt6::Test)
zel_test_binary(editor_files_tests editor/files zeleditor Qt6::Test)
zel_test_binary(editor_tools_tests editor/tools zeleditor Qt6::Test)
zel_test_binary(editor_print_tests editor/print zeleditor Qt6::Test)
zel_test_binary(editor_tips_tests editor/tips zeleditor Qt6::Test)
foreach(binary editor_document_tests editor_results_tests editor_tabs_tests editor_files_tests editor_tools_tests
    editor_print_tests editor_tips_tests editor_help_tests editor_options_tests)
  if(TARGET ${binary} AND TARGET zelvalidator)
    add_dependencies(${binary} zelvalidator default_configuration)
    target_compile_definitions(${binary} PRIVATE ZEL_ENGINE_LIBRARY="$<TARGET_FILE:zelvalidator>")
  elseif(TARGET ${binary})
    target_compile_definitions(${binary} PRIVATE ZEL_ENGINE_LIBRARY="")
  endif()
endforeach()
# The window's commands on documents: validating and the results list,
# editing, searching, the Tags menu; they bind the engine library of this
# build as the tabs' tests do.
foreach(folder validate edit search tags)
  zel_test_binary(editor_${folder}_tests editor/${folder} zeleditor Qt6::Test)
  if(TARGET editor_${folder}_tests AND TARGET zelvalidator)
    add_dependencies(editor_${folder}_tests zelvalidator default_configuration)
    target_compile_definitions(editor_${folder}_tests PRIVATE ZEL_ENGINE_LIBRARY="$<TARGET_FILE:zelvalidator>"
      ZEL_TEST_ARTIFACTS="${CMAKE_BINARY_DIR}/test-artifacts")
  elseif(TARGET editor_${folder}_tests)
    target_compile_definitions(editor_${folder}_tests PRIVATE ZEL_ENGINE_LIBRARY=""
      ZEL_TEST_ARTIFACTS="${CMAKE_BINARY_DIR}/test-artifacts")
  endif()
endforeach()
zel_test_binary(editor_inserters_tests editor/inserters zeleditor Qt6::Test)
if(TARGET editor_inserters_tests)
  if(TARGET zelvalidator)
    add_dependencies(editor_inserters_tests zelvalidator default_configuration)
    target_compile_definitions(editor_inserters_tests PRIVATE ZEL_ENGINE_LIBRARY="$<TARGET_FILE:zelvalidator>")
  else()
    target_compile_definitions(editor_inserters_tests PRIVATE ZEL_ENGINE_LIBRARY="")
  endif()
  target_compile_definitions(editor_inserters_tests PRIVATE ZEL_DATA_FOLDER="${ZEL_DATA_DIR}")
endif()

# A test's program folder gets the scheme files the build ships, as an
# installation has them.
get_property(ZEL_ALL_TEST_BINARIES GLOBAL PROPERTY ZEL_TEST_BINARIES)
foreach(binary IN LISTS ZEL_ALL_TEST_BINARIES)
  if(binary MATCHES "^editor_")
    target_compile_definitions(${binary} PRIVATE ZEL_DATA_DIR="${ZEL_DATA_DIR}")
  endif()
endforeach()
