set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The game reads files and answers from a web server, so the release is hardened as Debian hardens its own
# packages: with dpkg-buildflags where it is present, and with the same flags by name elsewhere. Debugging
# information is left out, since the package strips it, and the optimisation stays ours. Run in the sources,
# dpkg-buildflags maps their path out of the programs.
set(HARDENING_COMPILE_FLAGS "-D_FORTIFY_SOURCE=2 -fstack-protector-strong")
set(HARDENING_LINK_FLAGS "-Wl,-z,relro,-z,now")
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
function(debian_flags kind variable)
  execute_process(COMMAND env DEB_BUILD_MAINT_OPTIONS=hardening=+bindnow "DEB_CXXFLAGS_MAINT_STRIP=-g -O2"
                          ${DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  set(${variable} "${flags}" PARENT_SCOPE)
endfunction()
if(DPKG_BUILDFLAGS)
  debian_flags(CPPFLAGS preprocessorFlags)
  debian_flags(CXXFLAGS compilerFlags)
  set(HARDENING_COMPILE_FLAGS "${preprocessorFlags} ${compilerFlags}")
  debian_flags(LDFLAGS HARDENING_LINK_FLAGS)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG ${HARDENING_COMPILE_FLAGS}")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "${HARDENING_LINK_FLAGS}")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_FUZZ "${CMAKE_CXX_FLAGS_SANITIZE} -fsanitize=fuzzer-no-link")

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports these inside the standard library's strings and optionals, where they are false.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
else()
  add_compile_options(-Wno-unknown-warning-option)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
