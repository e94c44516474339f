#pragma once

#include "model/model.h"
#include "test_text.h"

#include <QStringList>
#include <QTest>

// A group of the main window's choices, in the order of the parameter lists (cameras, days,
// hours, codec, resolution, quality, activity, frames); the rest as a new group has them.
inline sorvanta::model::CameraGroup ChoiceGroup(const QStringList& choices) {
    using namespace sorvanta::model;
    CameraGroup group = DefaultGroup();
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (SetChoice(group, ParameterLists()[std::size_t(i)], S(choices[i])) !=
            ChoiceProblem::None) {
            QTest::qFail(qPrintable(QStringLiteral("not a choice: ") + choices[i]), __FILE__,
                         __LINE__);
        }
    }
    return group;
}
