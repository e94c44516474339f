#pragma once

#include "model/camera_group.h"
#include "model/option_lists.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QSet>
#include <QString>
#include <cstddef>
#include <optional>
#include <string>

namespace sorvanta::project {

// The fields of one JSON object of a project file: the file's own, a group's, the price list's
// or one of its entries'. Each reading either gives the field's value or leaves the first
// problem in the message and gives false, so that a reader stops at the first field it refuses
// and the user is told that one, named as the window names it.
class CheckedFields {
public:
    // owner: empty for the file itself, else how the messages name the object ("第3个分组").
    // The object and the message outlive the fields.
    CheckedFields(const QJsonObject& object, QString owner, QString* problem);

    bool Text(QLatin1StringView key, const QString& name, std::string* out);
    // A one-line text of at most `most` characters, as its box takes it.
    bool LineText(QLatin1StringView key, const QString& name, std::size_t most, std::string* out);
    bool Choice(model::ListId list, model::CameraGroup* group);
    // A text of the list's, or a count within its least to most, as a group's choice of it.
    bool ChoiceText(QLatin1StringView key, const QString& name, model::ListId list,
                    std::string* out);
    bool Flag(QLatin1StringView key, const QString& name, bool* out);
    bool Whole(QLatin1StringView key, const QString& name, int least, int most, int* out);
    // A whole number from least to most, or null for none.
    bool OptionalWhole(QLatin1StringView key, const QString& name, int least, int most,
                       std::optional<int>* out);
    // 0 for none, or a number from least to most.
    bool Amount(QLatin1StringView key, const QString& name, double least, double most, double* out);
    // A number above 0 from least to most.
    bool RequiredAmount(QLatin1StringView key, const QString& name, double least, double most,
                        double* out);
    // Any number, as the file writes it.
    bool Number(QLatin1StringView key, const QString& name, double* out);
    // A number from least to most, or null for none.
    bool OptionalAmount(QLatin1StringView key, const QString& name, double least, double most,
                        std::optional<double>* out);
    // A price in yuan and fen from 0 to most, or null for none where `nullable`.
    bool Price(QLatin1StringView key, const QString& name, double most, bool nullable,
               std::optional<double>* out);
    bool Object(QLatin1StringView key, const QString& name, QJsonObject* out);
    bool Array(QLatin1StringView key, const QString& name, QJsonArray* out);

    // Whether the object holds the field at all: a field added to the format after some of
    // its files were written is read only where it is present.
    bool Has(QLatin1StringView key);
    // A field read elsewhere (the file's format and version).
    void Known(QLatin1StringView key);
    // After every field was read: a field this program does not know would be lost by the
    // next save, so a file holding one (from a later program, or edited by hand) is refused,
    // naming it. `where` names the object for the message ("文件", "录像机限制", "第3个分组").
    bool NoOtherFields(const QString& where);

    bool Fail(const QString& message);
    // The fields of an object within this one, named in messages as this one's.
    CheckedFields Within(const QJsonObject& object) const;
    QString Subject(const QString& name) const;

private:
    // A number that `check` takes (or refuses, saying why), or null for none.
    template <typename T, typename Check>
    bool Optional(QLatin1StringView key, const QString& name, std::optional<T>* out,
                  const Check& check);
    bool Present(QLatin1StringView key, const QString& name, QJsonValue* out);
    bool WholeValue(double value, const QString& name, int least, int most, int* out);
    bool AmountValue(double value, const QString& name, bool zeroAllowed, double least, double most,
                     double* out);

    const QJsonObject& object_;
    QString owner_;
    QString* problem_;
    QSet<QString> known_;
};

} // namespace sorvanta::project
