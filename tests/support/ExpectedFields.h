#pragma once

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include "service/Request.h"

// A request's added fields as a test expects them, in order. A scrambled value is compared
// with the scrambler's output for the text, so tests fix the scrambler's random source.
struct ExpectedField {
    QString name;
    QString value;
    bool scrambled = false;
};

inline void expectFields(const Request& request, const QString& action,
                         const QList<ExpectedField>& expected, const char* what = "") {
    EXPECT_EQ(request.action().value(), action) << what;
    const QList<Field>& fields = request.dynamicFields();
    QStringList names;
    for (const Field& field : fields) {
        names << field.name();
    }
    ASSERT_EQ(fields.size(), expected.size()) << what << " got " << names.join(",").toStdString();
    for (int i = 0; i < fields.size(); ++i) {
        const ExpectedField& e = expected[i];
        EXPECT_EQ(fields[i].name(), e.name) << what;
        EXPECT_EQ(fields[i].encrypted(), e.scrambled) << what << " " << e.name.toStdString();
        EXPECT_EQ(fields[i].value(), e.scrambled ? Request::mirvoEncrypt(e.value) : e.value)
            << what << " " << e.name.toStdString();
    }
}
