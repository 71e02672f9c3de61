#pragma once

#include "conversion_questions.h"
#include "script_type.h"

#include <QByteArray>
#include <QList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vireth::test {

// Answers a conversion's questions as set up in advance and records what was asked.
class TAnswers final : public conversion::TConversionQuestions {
public:
    bool replace = true;
    QByteArray password;
    int replaceAsked = 0;
    int passwordAsked = 0;

    bool confirmReplace(const QString &) override
    {
        ++replaceAsked;
        return replace;
    }
    QByteArray scriptPassword() override
    {
        ++passwordAsked;
        return password;
    }
};

// The script type of the worked examples: terminator ";", SET TERM, COMMIT
// ignored, comments between /* and */.
conversion::TScriptType setTermType();

// Lines joined with CR LF after each.
QByteArray crlfLines(const QList<QByteArray> &lines);

// A test with a temporary folder for its files.
class ConversionTest : public ::testing::Test {
protected:
    QString path(const char *name) const;
    void writeFile(const char *name, const QByteArray &bytes) const;
    QByteArray readFile(const char *name) const;
    // The names of the files in the folder.
    QList<QByteArray> files() const;

    QTemporaryDir FDir;
};

} // namespace vireth::test
