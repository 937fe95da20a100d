# The toolkit's headers, compiled once per kind of target rather than in every file: nearly every
# file of the game, its tests and benchmarks begins by parsing the same Qt headers, which was most
# of the time of its compile.
#
# A compiler takes a precompiled header only where the macros and options it was made with hold
# for the file that uses it. The Qt modules a target sees give its macros (QT_CORE_LIB,
# QT_GUI_LIB, QT_WIDGETS_LIB), so there is one header per module: QtCore alone (the rules and
# their tests), QtGui (the system's services and the pictures) and QtWidgets (everything else),
# each made by an object library of its own and reused by every target of its kind. A macro that
# a target adds (the test library's) does no harm: none of these headers looks at it. The test
# library's own headers stay out, as they look at a macro that differs from folder to folder.
#
# The clang-tidy pass of scripts/sanitize.sh reads every file of src/ without these headers, so a
# file that leaves out an include it needs still fails there.
option(VANTARO_PRECOMPILE_HEADERS "Compile the toolkit's headers once per kind of target" ON)

set(vantaro_toolkit_headers_Core
    <QByteArray> <QCoreApplication> <QDir> <QFile> <QHash> <QList> <QLocale> <QObject> <QPointer>
    <QString> <QStringList> <QTimer>)
set(vantaro_toolkit_headers_Gui ${vantaro_toolkit_headers_Core} <QColor> <QFont> <QImage> <QPainter> <QPixmap>)
set(vantaro_toolkit_headers_Widgets ${vantaro_toolkit_headers_Gui} <QApplication> <QLabel> <QPushButton> <QWidget>)

# vantaro_make_toolkit_headers(): the three headers, and those of the tests' own code (QtCore and
# QtWidgets), which is built otherwise (vantaro_test_code). Called once the build's compile
# options are set, since the headers are made with them.
function(vantaro_make_toolkit_headers)
  if(NOT VANTARO_PRECOMPILE_HEADERS)
    return()
  endif()
  foreach(module Core Gui Widgets)
    vantaro_make_toolkit_header(vantaro_toolkit_headers_${module} ${module})
  endforeach()
  foreach(module Core Widgets)
    vantaro_make_toolkit_header(vantaro_toolkit_headers_${module}_tests ${module})
    target_compile_options(vantaro_toolkit_headers_${module}_tests PRIVATE ${VANTARO_TEST_CODE_OPTIONS})
  endforeach()
endfunction()

function(vantaro_make_toolkit_header maker module)
  add_library(${maker} OBJECT ${PROJECT_SOURCE_DIR}/cmake/ToolkitHeaders.cpp)
  target_link_libraries(${maker} PRIVATE Qt6::${module})
  set_target_properties(${maker} PROPERTIES AUTOMOC OFF)
  target_precompile_headers(${maker} PRIVATE ${vantaro_toolkit_headers_${module}})
endfunction()

# vantaro_use_toolkit_headers(<target> <Core|Gui|Widgets>): the target's files begin with the
# header of the widest Qt module the target sees.
function(vantaro_use_toolkit_headers target module)
  if(TARGET vantaro_toolkit_headers_${module})
    target_precompile_headers(${target} REUSE_FROM vantaro_toolkit_headers_${module})
  endif()
endfunction()

# The tests' own code (their files and their doubles) is built without optimisation: its code
# generation was most of its compile, and most of a whole build, while what the tests exercise, the
# game's folders they link, is built as the game is. Warnings stay as they are.
set(VANTARO_TEST_CODE_OPTIONS -O0)

# vantaro_test_code(<target> <Core|Widgets>): a target of the tests' own code, which sees that Qt
# module at the widest.
function(vantaro_test_code target module)
  target_compile_options(${target} PRIVATE ${VANTARO_TEST_CODE_OPTIONS})
  if(TARGET vantaro_toolkit_headers_${module}_tests)
    target_precompile_headers(${target} REUSE_FROM vantaro_toolkit_headers_${module}_tests)
  endif()
endfunction()

# vantaro_widest_module(<out> <modules...>): Widgets, Gui or Core, the widest of those given.
function(vantaro_widest_module out)
  set(widest Core)
  if(Widgets IN_LIST ARGN)
    set(widest Widgets)
  elseif(Gui IN_LIST ARGN)
    set(widest Gui)
  endif()
  set(${out} ${widest} PARENT_SCOPE)
endfunction()
