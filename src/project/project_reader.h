#pragma once

#include "model/site_plan.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace sorvanta::project {

// A plan read from a project file, or the reason the file was refused.
struct ProjectReadResult {
    std::optional<model::SitePlan> plan; // no value when the file was refused
    QString message; // the first problem found, in the user's words; empty with a plan
};

// Checks the whole file before it gives a plan: its size, well-formed JSON, its kind and
// version, every field present with its type, every choice one of its list's and every
// number inside its editor's range. A plan it gives writes back to bytes that read to the
// same plan.
ProjectReadResult ReadProject(const QByteArray& bytes);

} // namespace sorvanta::project
