# The layer check refuses each crossing of the fixture tree, names it, and fails:
# cmake -DCHECK=<CheckLayers.cmake> -DFIXTURE=<fixture folder> -P CheckLayersTest.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURE} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(result EQUAL 0)
    message(FATAL_ERROR "the check passed a tree with crossings:\n${out}")
endif()
foreach(expected
        "src/engine/Crossing.h: includes <QWidget>, but engine must not reach Qt"
        "src/notation/Crossing.h: includes \"../engine/Calculator.h\", but notation must not reach engine"
        "src/text/Crossing.h: includes \"src/notation/Notation.h\", but text must not reach notation"
        "src/settings/Crossing.cpp: includes <QtCore/QSettings>, but settings must not reach Qt"
        "src/settings/Crossing.cpp: includes \"ui/MainWindow.h\", but settings must not reach ui"
        "src/ui/Crossing.h: includes <QString>, but ui must not reach Qt"
        "6 includes cross the layers")
    string(FIND "${out}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "missing from the check's output: ${expected}\n--- output:\n${out}")
    endif()
endforeach()
