# Proof that the compiler enforces the layers: each fixture includes a header its target may not
# reach and must fail to compile for want of it; one allowed include must compile. Each fixture
# is an object library outside "all", built by its test (cmake/tests/BuildFixture.cmake).
set(fixtures
    # file                           links                                 header it names
    "EngineReachesUi|mirtaz_engine|ui/Menus.h"
    "NotationReachesEngine|mirtaz_notation|engine/Calculator.h"
    "TextReachesNotation|mirtaz_text|notation/Notation.h"
    "TextReachesSettings|mirtaz_text|settings/Settings.h"
    "SettingsReachesEngine|mirtaz_settings|engine/Define.h"
    "SettingsReachesUi|mirtaz_settings|ui/Services.h"
    "SettingsUserReachesInternals|mirtaz_settings|FileReplace.h"
    "UiReachesQt|mirtaz_ui|QString"
    "UiUserReachesQtShell|mirtaz_ui|ui/qt/MainWindow.h"
    "UiReachesCoreModules|mirtaz_ui|"
    "TextTestReachesKeyScript|mirtaz_text,mirtaz_test_core|KeyScript.h"
    "NotationTestReachesEngine|mirtaz_notation,mirtaz_test_core|engine/KeyTable.h"
    "EngineReachesNotation|mirtaz_engine|")
foreach(fixture IN LISTS fixtures)
    string(REPLACE "|" ";" parts "${fixture}")
    list(GET parts 0 name)
    list(GET parts 1 links)
    list(GET parts 2 header)
    string(REPLACE "," ";" links "${links}")
    set(target include_fixture_${name})
    add_library(${target} OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/tests/includes/${name}.cpp)
    target_link_libraries(${target} PRIVATE ${links})
    add_test(NAME layers_${name}
        COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DTARGET=${target}
                "-DREFUSED=${header}" -P ${CMAKE_CURRENT_LIST_DIR}/tests/BuildFixture.cmake)
    set_tests_properties(layers_${name} PROPERTIES LABELS layers TIMEOUT 120)
endforeach()
