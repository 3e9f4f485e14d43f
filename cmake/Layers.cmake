# Every target shares one precompiled header of the standard library and fmt.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/standard_headers.cpp CONTENT "")
add_library(standard_headers OBJECT ${PROJECT_BINARY_DIR}/standard_headers.cpp)
target_link_libraries(standard_headers PUBLIC fmt::fmt)
target_precompile_headers(standard_headers PRIVATE
  <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <span> <string>
  <string_view> <unordered_map> <vector> <fmt/format.h>)

add_library(sanitizer_support INTERFACE)
if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
  add_library(keep_libraries_loaded OBJECT ${CMAKE_CURRENT_LIST_DIR}/keep_libraries_loaded.cpp)
  target_link_libraries(sanitizer_support INTERFACE keep_libraries_loaded $<TARGET_OBJECTS:keep_libraries_loaded>)
endif()

# quorvel_layer(<name> [USES <target>...] [PRIVATE <library>...] [EXCLUDE <regex>])
# Makes the library of the folder <name>. USES names the layers whose headers it may include.
function(quorvel_layer name)
  cmake_parse_arguments(LAYER "" "EXCLUDE" "USES;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  if(LAYER_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${LAYER_EXCLUDE})
  endif()
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/standard_headers.cpp)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC fmt::fmt ${LAYER_USES} PRIVATE ${LAYER_PRIVATE} sanitizer_support)
  target_precompile_headers(${name} REUSE_FROM standard_headers)
endfunction()
