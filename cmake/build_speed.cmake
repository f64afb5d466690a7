# Settings for builds that start from nothing (the CI presets), where the
# third-party headers cost more to parse than the code itself.

# Unity builds (CMAKE_UNITY_BUILD) compile a target's sources a few at a time
# as one; these files hold file-local names that another file of their
# target also uses, so they stay alone.
if(CMAKE_UNITY_BUILD)
  foreach(pair
      pokosim_lib:cli/player_output.cpp
      pokomaru_dialogs:ui/dialogs/premise_dialog.cpp
      pokomaru_dialogs:ui/dialogs/version_window.cpp
      cli_tests:tests/cli/formats_test.cpp
      cli_tests:tests/cli/method_test.cpp
      ui_tests:tests/ui/run_test.cpp)
    string(REPLACE ":" ";" pair ${pair})
    list(GET pair 0 target)
    list(GET pair 1 source)
    if(TARGET ${target})
      get_target_property(folder ${target} SOURCE_DIR)
      set_source_files_properties(${source} DIRECTORY ${folder}
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endif()

if(NOT POKOMARU_PCH)
  return()
endif()

# Precompiled headers: every source of these targets parses GoogleTest, Qt's
# widgets or nlohmann/json. Off by default, since ccache does not cache
# compiles that read a precompiled header.

set(pokomaru_pch_gtest <gtest/gtest.h> <string> <vector>)
set(pokomaru_pch_json <nlohmann/json.hpp> <string> <vector>)
set(pokomaru_pch_qt <QApplication> <QComboBox> <QLabel> <QListWidget> <QPainter> <QPushButton>
  <QString> <QWidget>)
set(pokomaru_pch_cli_tests ${pokomaru_pch_json} <gtest/gtest.h>)
set(pokomaru_pch_ui_tests ${pokomaru_pch_qt} <gtest/gtest.h> <string> <vector>)

# pokomaru_precompile(<header set> <first target> <target>...): the first
# target present compiles the headers once and the others reuse its
# precompiled file (CMake adds -Winvalid-pch, so a compile it cannot serve
# fails); targets not in this build are passed over.
function(pokomaru_precompile set)
  set(owner "")
  foreach(target IN LISTS ARGN)
    if(NOT TARGET ${target})
      continue()
    elseif(owner)
      target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
      target_precompile_headers(${target} PRIVATE ${pokomaru_pch_${set}})
      set(owner ${target})
    endif()
  endforeach()
endfunction()

pokomaru_precompile(json pokosim_lib)
pokomaru_precompile(qt pokomaru_ui pokomaru_dialogs)
pokomaru_precompile(gtest engine_tests engine_soak_tests display_tests tools_tests analysis_tests
  plot_tests batch_tests event_method_tests)
# SDL's flags define _DEFAULT_SOURCE, which the C library's headers read: a
# header precompiled without it does not serve this suite.
pokomaru_precompile(gtest sound_tests)
pokomaru_precompile(cli_tests cli_tests cli_process_tests)
pokomaru_precompile(ui_tests ui_tests dialogs_tests)
