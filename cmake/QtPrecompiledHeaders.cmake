# Qt and standard headers that most window sources include, compiled once and reused by every Qt
# target. A reusing target must define every macro the header was compiled with (GCC refuses the
# header otherwise), so the header target links the smallest set of Qt modules: the lowest layer's.
add_library(orvane_qt_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch_anchor.cpp)
target_link_libraries(orvane_qt_pch PRIVATE orvane_common_cfg Qt6::Widgets Qt6::DBus)
target_precompile_headers(orvane_qt_pch PRIVATE
  <QApplication> <QColor> <QDialog> <QEvent> <QFrame> <QHBoxLayout> <QKeyEvent> <QLabel> <QObject>
  <QPainter> <QPointer> <QPushButton> <QScrollArea> <QString> <QTimer> <QToolButton> <QVBoxLayout>
  <QWidget>
  <algorithm> <chrono> <functional> <memory> <optional> <string> <vector>)

function(orvane_use_qt_pch target)
  target_precompile_headers(${target} REUSE_FROM orvane_qt_pch)
endfunction()
