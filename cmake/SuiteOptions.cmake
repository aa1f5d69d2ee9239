# Build policy for the whole suite, in one place.
set(CMAKE_CXX_STANDARD 23)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_AUTOMOC OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

# ccache with the paths under the tree taken relative to it (and the build
# folder left out of the key), so every clone of the tree shares one cache
# wherever it lies: a base_dir of / would also rewrite the system headers'
# paths relative to the build folder, and clones at other depths would miss.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=true
                                    ${CCACHE_PROGRAM})
endif()

# lld links the large test programs with their debug information several
# times faster than the default linker; without it the default links.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" SUITE_LINKER_LLD)
if(SUITE_LINKER_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# Programs find Zumaro.ini and each other in one folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
# The read-only defaults everything shipped is built into, at bin/../share as
# in the installed tree; a user's data folder is seeded from them at start.
set(SUITE_DATA_DIR ${CMAKE_BINARY_DIR}/share/ZUMAROpro CACHE INTERNAL "built defaults of the data folder")

# Debug information for backtraces only (line tables, no variables): the same
# code and warnings, compiled and linked faster. .ci/run turns it on.
option(SUITE_LINE_TABLES "Debug information of line tables only" OFF)
if(SUITE_LINE_TABLES)
    add_compile_options(-g1)
endif()

# ./test.sh --sanitize: the whole suite with AddressSanitizer and
# UndefinedBehaviorSanitizer, any report failing the test that made it.
option(SUITE_SANITIZE "Build with ASan and UBSan" OFF)
# Fuzz builds (scripts/fuzz.sh, clang only): every library instrumented for
# libFuzzer, with ASan and UBSan turning any fault into a finding.
option(SUITE_FUZZ "Build the libFuzzer targets of fuzz/" OFF)
# The same build holds the readers' tests run under the same sanitizers (.ci/run):
# -O1 and line tables, as much as the sanitizers' reports need, and quicker to compile.
if(SUITE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
                        -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -g1)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
if(SUITE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
    # GCC 12's LeakSanitizer reads a thread-local block that glibc allocates
    # after start (a library loaded later) as if it had an old glibc header
    # whenever its address happens to end in 0x010, and crashes at exit
    # (google/sanitizers#1409, mended in later runtimes). The one such library
    # here is libjpeg, loaded by Qt's JPEG image plugin: linked at start, its
    # thread-local data lies in the static block, which is read correctly.
    find_library(SUITE_LIBJPEG NAMES libjpeg.so.62 jpeg)
    if(SUITE_LIBJPEG)
        add_link_options(LINKER:--push-state,--no-as-needed ${SUITE_LIBJPEG} LINKER:--pop-state)
    endif()
endif()

add_library(suite_options INTERFACE)
target_compile_options(suite_options INTERFACE -Wall -Wextra -Wno-unused-parameter
    -Wold-style-cast -Woverloaded-virtual -Wnon-virtual-dtor -Wcast-qual -Wshadow)
# Text crosses between bytes and QString only where the code says which encoding.
# Tests, which compare with literals on every line, may still turn a literal
# (never a char pointer) into a QString.
target_compile_definitions(suite_options INTERFACE
    QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER
    $<IF:$<BOOL:$<TARGET_PROPERTY:SUITE_TEST>>,QT_RESTRICTED_CAST_FROM_ASCII,QT_NO_CAST_FROM_ASCII>
    QT_NO_CAST_TO_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_STRICT_ITERATORS)
# ./test.sh (and so CI) turns this on: a new warning fails the build.
option(SUITE_WERROR "Treat compiler warnings as errors" OFF)
if(SUITE_WERROR)
    target_compile_options(suite_options INTERFACE -Werror)
endif()
target_include_directories(suite_options INTERFACE ${PROJECT_SOURCE_DIR})

# suite_add_library(<target> [QT <Qt components>] [PRIVATE_QT <Qt components>]
#                   [LIBS <targets>] [PRIVATE_LIBS <targets>])
# A static library from every .cpp of the calling folder; alias Zumaro::<target>.
# QT and LIBS are what its headers include; the PRIVATE_ lists only its sources.
function(suite_add_library target)
    cmake_parse_arguments(ARG "" "" "QT;PRIVATE_QT;LIBS;PRIVATE_LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${target} STATIC ${sources} ${headers})
    add_library(Zumaro::${target} ALIAS ${target})
    target_link_libraries(${target} PUBLIC suite_options ${ARG_LIBS})
    foreach(component IN LISTS ARG_QT)
        target_link_libraries(${target} PUBLIC Qt6::${component})
    endforeach()
    foreach(component IN LISTS ARG_PRIVATE_QT)
        target_link_libraries(${target} PRIVATE Qt6::${component})
    endforeach()
    if(ARG_PRIVATE_LIBS)
        target_link_libraries(${target} PRIVATE ${ARG_PRIVATE_LIBS})
    endif()
endfunction()

# suite_add_test(<name> LIBS <targets> [ONE_PROCESS]) : one GoogleTest executable
# from the .cpp files of the calling folder, run by CTest offscreen. Every test
# case is its own CTest entry, named <name>.<Suite>.<Case>, so cases run in
# parallel; ONE_PROCESS keeps the binary one entry where its cases share work.
include(GoogleTest)
function(suite_add_test name)
    cmake_parse_arguments(ARG "ONE_PROCESS" "" "LIBS;SOURCES" ${ARGN})
    if(ARG_SOURCES)
        set(sources ${ARG_SOURCES})
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests SUITE_TEST ON)
    target_link_libraries(${name} PRIVATE suite_options GTest::gtest GTest::gtest_main ${ARG_LIBS})
    # A test that reads an empty optional or an index out of range stops with a message.
    target_compile_definitions(${name} PRIVATE _GLIBCXX_ASSERTIONS)
    # A home of their own: no test reads or seeds the user's Documents.
    set(test_home ${CMAKE_BINARY_DIR}/test-home)
    file(MAKE_DIRECTORY ${test_home})
    # The same environment when the program is started by hand.
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/test_environment.cpp)
    set_source_files_properties(${PROJECT_SOURCE_DIR}/tests/support/test_environment.cpp TARGET_DIRECTORY ${name}
        PROPERTIES COMPILE_DEFINITIONS
        "SUITE_TEST_DATA_DIR=\"${SUITE_DATA_DIR}\";SUITE_TEST_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\";SUITE_TEST_BIN_DIR=\"${CMAKE_BINARY_DIR}/bin\";SUITE_TEST_HOME=\"${test_home}\"")
    set(environment "QT_QPA_PLATFORM=offscreen;SUITE_DATA_DIR=${SUITE_DATA_DIR};SUITE_SOURCE_DIR=${PROJECT_SOURCE_DIR};SUITE_BIN_DIR=${CMAKE_BINARY_DIR}/bin;HOME=${test_home};XDG_CONFIG_HOME=${test_home}/.config;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
    if(ARG_ONE_PROCESS)
        add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300)
        return()
    endif()
    # Listed when CTest starts, so a build never runs a test binary. The
    # environment goes in front of the binary, for listing (the windows' tests
    # make their QApplication even to list) and for every case alike.
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${environment}")
    gtest_discover_tests(${name}
        TEST_PREFIX ${name}.
        EXTRA_ARGS --gtest_brief=1
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 300)
endfunction()

# suite_add_program(<target> [LIBS <targets>]) : a program from main.cpp and the
# .cpp files beside it.
function(suite_add_program target)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE suite_options Qt6::Widgets ${ARG_LIBS})
    install(TARGETS ${target} RUNTIME DESTINATION bin)
endfunction()

# suite_add_bench(<name> LIBS <targets>)
function(suite_add_bench name)
    cmake_parse_arguments(ARG "" "" "LIBS;SOURCES" ${ARGN})
    if(ARG_SOURCES)
        set(sources ${ARG_SOURCES})
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    target_link_libraries(${name} PRIVATE suite_options benchmark::benchmark benchmark::benchmark_main ${ARG_LIBS})
endfunction()

# suite_add_subfolders([EXCEPT <folders>]) : adds every sub-folder of the calling
# folder that has a CMakeLists.txt, in name order (targets link by name, so the
# order does not matter).
function(suite_add_subfolders)
    cmake_parse_arguments(ARG "" "" "EXCEPT" ${ARGN})
    file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child IN LISTS children)
        if(child IN_LIST ARG_EXCEPT)
            continue()
        endif()
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()
