# What every target shares: warnings, quick rebuilds and the way sources are found.

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pthread)
# g++ 12 raises these falsely inside std::string.
add_compile_options(-Wno-array-bounds -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread)
add_link_options(-pthread -fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# Makes the target `name`, which holds these headers precompiled for other targets to reuse.
function(pinfall_precompile name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt glm::glm)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <any> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <mutex>
        <optional> <span> <string> <unordered_map> <variant> <vector>
        <fmt/core.h> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp> ${ARGN})
endfunction()

# Sets `variable` to the sources below `folder`.
function(pinfall_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()
