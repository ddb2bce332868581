# What every source file may use, and the one precompiled header that they share.
add_library(corvane_base INTERFACE)
target_include_directories(corvane_base INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(corvane_base INTERFACE Qt6::Network Qt6::Quick fmt::fmt nlohmann_json::nlohmann_json)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch.cpp CONTENT "// Gives a library without sources something to compile.\n")
add_library(corvane_pch OBJECT ${PROJECT_BINARY_DIR}/pch.cpp)
target_link_libraries(corvane_pch PRIVATE corvane_base)
target_precompile_headers(corvane_pch PRIVATE
    <algorithm> <array> <chrono> <coroutine> <deque> <functional> <map> <memory> <mutex> <optional> <random> <ranges>
    <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <platform/json.h>
    <QAbstractListModel> <QColor> <QDateTime> <QEasingCurve> <QImage> <QPointer> <QQmlEngine> <QQuickItem> <QUrl>)
# The compiled header holds this checkout's paths. So it is never cached, and ccache is given a stand-in to hash in its
# place; ccache still hashes every header that went into it.
set_target_properties(corvane_pch PROPERTIES CXX_COMPILER_LAUNCHER "")
file(CONFIGURE OUTPUT CMakeFiles/corvane_pch.dir/cmake_pch.hxx.pch.sum CONTENT "${CMAKE_CXX_COMPILER_VERSION}\n")

# corvane_library(<name> [QML <uri>] [USES <library>...])
# Makes the library corvane_<name> of every source below the current folder, if it has any. With QML it is also a
# module that holds the folder's QML files and QML_ELEMENT classes.
function(corvane_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" QML USES)
    set(target corvane_${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)

    add_library(${target} STATIC ${sources} ${PROJECT_BINARY_DIR}/pch.cpp)
    target_link_libraries(${target} PUBLIC corvane_base ${arg_USES})
    target_precompile_headers(${target} REUSE_FROM corvane_pch)
    set_target_properties(${target} PROPERTIES
        AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF AUTOMOC_EXECUTABLE ${PROJECT_BINARY_DIR}/guarded_moc)
    # Without this, moc does not run again when the glob finds a new header.
    if(NOT sources STREQUAL "${${target}_MOC_SOURCES}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        set(${target}_MOC_SOURCES "${sources}" CACHE INTERNAL "")
    endif()
    set_property(GLOBAL APPEND PROPERTY CORVANE_LIBRARIES ${target})
    if(NOT arg_QML)
        return()
    endif()

    # Subfolders only sort the sources: at run time a module is flat.
    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    foreach(file IN LISTS qml_files)
        cmake_path(GET file FILENAME alias)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()
    # The generated type registration includes headers by their bare names.
    foreach(file IN LISTS sources)
        cmake_path(GET file PARENT_PATH folder)
        target_include_directories(${target} PRIVATE ${folder})
    endforeach()

    get_property(modules GLOBAL PROPERTY CORVANE_QML_MODULES)
    qt_add_qml_module(${target} URI ${arg_QML} VERSION 1.0 RESOURCE_PREFIX /qml NO_PLUGIN NO_CACHEGEN NO_LINT
        DEPENDENCIES QtQuick ${modules} QML_FILES ${qml_files})
    set_property(GLOBAL APPEND PROPERTY CORVANE_QML_MODULES ${arg_QML})
endfunction()

# Links the whole client into a program: every object file, because nothing names a popup or a scene at link time.
function(corvane_link_client target)
    get_property(libraries GLOBAL PROPERTY CORVANE_LIBRARIES)
    list(TRANSFORM libraries REPLACE "(.+)" "$<TARGET_OBJECTS:\\1>" OUTPUT_VARIABLE objects)
    target_link_libraries(${target} PRIVATE ${objects} ${libraries} corvane_assets)
    target_precompile_headers(${target} REUSE_FROM corvane_pch)
endfunction()
