# The kinds of target that this tree is made of.

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_FOREACH QT_NO_URL_CAST_FROM_STRING QT_DISABLE_DEPRECATED_BEFORE=0x060400)

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold HAVE_MOLD)
if(HAVE_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# One precompiled header serves every target. `./dev lint` compiles without it, and so finds a forgotten include.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "// Only here to carry the precompiled header.\n")
add_library(tarnwell_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(tarnwell_precompiled PRIVATE Qt6::Core)
target_precompile_headers(tarnwell_precompiled PRIVATE
    <QAbstractListModel> <QDateTime> <QDebug> <QDir> <QLocale> <QLoggingCategory> <QObject> <QPointer> <QSet> <QUrl>
    <QVariant> <algorithm> <chrono> <functional> <memory> <optional> <span>)

function(_tarnwell_common target)
    target_link_libraries(${target} PUBLIC Qt6::Core ${ARGN})
    target_precompile_headers(${target} REUSE_FROM tarnwell_precompiled)
endfunction()

# tarnwell_library(<target> SOURCES <file>... [DEPENDS <target>...])
# Its headers are included as "<folder>/<Header>.h".
function(tarnwell_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
    qt_add_library(${target} STATIC ${arg_SOURCES})
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH parent)
    target_include_directories(${target} PUBLIC ${parent})
    _tarnwell_common(${target} ${arg_DEPENDS})
endfunction()

# tarnwell_qml_module(<target> URI <uri> [SOURCES <file>...] [QML_FILES <file>...] [DEPENDS <target>...]
#                     [USES <uri>...] [IMPORTS <uri>...])
# A library that is also a QML module. USES names the modules whose C++ types its own types build on, IMPORTS
# those that it passes on to whoever imports it. A program that loads the module links <target>plugin.
function(tarnwell_qml_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "SOURCES;QML_FILES;DEPENDS;USES;IMPORTS")
    qt_add_library(${target} STATIC ${arg_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)

    # The generated type registration includes each header by its bare name.
    foreach(source IN LISTS arg_SOURCES)
        cmake_path(GET source PARENT_PATH folder)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()

    # Files in sub-folders stand at the module's root, so that all of a module's types see each other.
    foreach(file IN LISTS arg_QML_FILES)
        cmake_path(GET file FILENAME name)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()

    # Compiling QML ahead of time speeds up the start, and slows down every edit.
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        set(cache NO_CACHEGEN)
    endif()
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)

    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml ${cache}
        DEPENDENCIES QtQuick ${arg_USES} IMPORTS ${arg_IMPORTS} QML_FILES ${arg_QML_FILES})
    set_property(GLOBAL APPEND PROPERTY TARNWELL_QML_PLUGINS ${target}plugin)
    _tarnwell_common(${target} Qt6::Quick ${arg_DEPENDS})
endfunction()

# tarnwell_program(<target> SOURCES <file>... [DEPENDS <target>...])
function(tarnwell_program target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
    add_executable(${target} ${arg_SOURCES})
    _tarnwell_common(${target} ${arg_DEPENDS})
endfunction()

# What every test runs with: no screen, and no cache of compiled QML left in the user's home.
set(TARNWELL_TEST_ENVIRONMENT
    QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QT_MEDIA_BACKEND=ffmpeg LC_ALL=C.UTF-8 QML_DISABLE_DISK_CACHE=1)

# What every test runs under: a runtime folder of its own, removed at its end. Without one, Qt leaves a folder in the
# temporary folder.
set(TARNWELL_TEST_LAUNCHER ${PROJECT_SOURCE_DIR}/tests/with-runtime-dir)

# tarnwell_test(<name> LABEL <area> [SOURCES <file>...] [DEPENDS <target>...])
# Builds <name>.cpp as a Qt Test program that runs without a screen.
function(tarnwell_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "SOURCES;DEPENDS")
    tarnwell_program(${name} SOURCES ${name}.cpp ${arg_SOURCES} DEPENDS Qt6::Test ${arg_DEPENDS})
    add_test(NAME ${name} COMMAND ${TARNWELL_TEST_LAUNCHER} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS ${arg_LABEL} TIMEOUT 900 ENVIRONMENT "${TARNWELL_TEST_ENVIRONMENT}")
endfunction()
