# The library tests load the built libzelvalidator.so the way the editor
# does (ZelLibrary.h); a small host program runs calls in processes of their
# own.
add_executable(zel_api_host ${CMAKE_CURRENT_LIST_DIR}/host/ApiHost.cpp)
zel_defaults(zel_api_host)
target_link_libraries(zel_api_host PRIVATE ${CMAKE_DL_LIBS})
# A dialog module of another build: its entry point refuses every library.
add_library(zel_stale_ui_module SHARED ${CMAKE_CURRENT_LIST_DIR}/host/StaleUiModule.cpp)
set_target_properties(zel_stale_ui_module PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

add_library(zel_library_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/ZelLibrary.cpp)
zel_defaults(zel_library_test_support)
target_link_libraries(zel_library_test_support PUBLIC GTest::gtest ${CMAKE_DL_LIBS})
add_dependencies(zel_library_test_support zelvalidator zel_api_host zel_stale_ui_module)
target_compile_definitions(zel_library_test_support PUBLIC
  ZEL_VALIDATOR_LIBRARY="$<TARGET_FILE:zelvalidator>"
  ZEL_API_HOST="$<TARGET_FILE:zel_api_host>"
  ZEL_STALE_UI_MODULE="$<TARGET_FILE:zel_stale_ui_module>"
  ZEL_BUILD_DATA_DIR="${ZEL_DATA_DIR}"
  ZEL_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output")

# A C program linked against the library, its header found as the installed
# pkg-config file gives it: the public header stays C.
enable_language(C)
add_executable(zel_c_caller ${CMAKE_CURRENT_LIST_DIR}/caller/CallerInC.c)
set_target_properties(zel_c_caller PROPERTIES C_STANDARD 11 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
target_compile_options(zel_c_caller PRIVATE -Wall -Wextra -pedantic)
target_include_directories(zel_c_caller PRIVATE ${PROJECT_SOURCE_DIR}/engine/api)
target_link_libraries(zel_c_caller PRIVATE zelvalidator)
add_test(NAME CInterface.CallerInCLinksAndCalls COMMAND zel_c_caller)
