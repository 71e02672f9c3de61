#include "scramble.h"

#include <QList>

#include <gtest/gtest.h>

#include <initializer_list>

#include <random>

using namespace vireth::scramble;

namespace {

QByteArray bytes(std::initializer_list<int> codes)
{
    QByteArray result;
    for (int code : codes)
        result.append(char(code));
    return result;
}

// The per-character mappings, taken through the operations themselves: a
// text of two equal characters holds one in each half.
struct HalfMappings {
    unsigned char firstHalf;
    unsigned char secondHalf;
};

HalfMappings valueMappings(unsigned char code)
{
    const QByteArray scrambled = scrambleValue(QByteArray(2, char(code)));
    return {uchar(scrambled[1]), uchar(scrambled[0])};
}

HalfMappings lineMappings(unsigned char code)
{
    const QByteArray scrambled = scrambleLine(QByteArray(2, char(code)));
    return {uchar(scrambled[1]), uchar(scrambled[0])};
}

TEST(ScrambleTest, EmptyText)
{
    EXPECT_EQ(scrambleValue(""), "");
    EXPECT_EQ(unscrambleValue(""), "");
    EXPECT_EQ(scrambleLine(""), "");
    EXPECT_EQ(unscrambleLine(""), "");
}

TEST(ScrambleTest, ConstantsOfTheFileFormat)
{
    // Files written by every side depend on these: down by 5 and 6, reflected about 17.
    EXPECT_EQ(scrambleValue("A"), "<");       // 65 - 5
    EXPECT_EQ(scrambleValue("xz"), "ts");     // z - 6, then x - 5
    EXPECT_EQ(scrambleLine("A"), bytes({17 - 65 + 256}));
    EXPECT_EQ(scrambleLine("xy"), bytes({17 - 'y' + 256, 17 - 'x' + 256}));
}

TEST(ScrambleTest, OrderOfPositions)
{
    // Five characters: positions 3, 5, 2, 4, 1, each under its half's mapping.
    EXPECT_EQ(scrambleValue("abcde"),
              bytes({'c' - 5, 'e' - 6, 'b' - 5, 'd' - 6, 'a' - 5}));
    EXPECT_EQ(unscrambleValue("^_]^\\"), "abcde");
}

TEST(ScrambleTest, RoundTripsOddAndEvenLengths)
{
    std::mt19937 random(7);
    QByteArray allCodes(256, Qt::Uninitialized);
    for (int c = 0; c < 256; ++c)
        allCodes[c] = char(c);
    QList<QByteArray> texts = {"a", "ab", "abc", "abcd", allCodes, allCodes.chopped(1)};
    for (int length = 5; length < 40; ++length) {
        QByteArray text(length, Qt::Uninitialized);
        for (char &c : text)
            c = char(random());
        texts.append(text);
    }
    for (const QByteArray &text : texts) {
        EXPECT_EQ(unscrambleValue(scrambleValue(text)), text) << text.size();
        EXPECT_EQ(unscrambleLine(scrambleLine(text)), text) << text.size();
        EXPECT_EQ(scrambleValue(text).size(), text.size());
    }
}

TEST(ScrambleTest, LineScramblingTwiceIsNotUnscrambling)
{
    // The reflection undoes itself but the order of positions does not,
    // except for the lengths 1, 2 and 4, whose order is its own inverse.
    for (int length = 1; length <= 40; ++length) {
        QByteArray text(length, Qt::Uninitialized);
        for (int i = 0; i < length; ++i)
            text[i] = char('a' + i); // distinct characters
        const bool ownInverse = length == 1 || length == 2 || length == 4;
        EXPECT_EQ(scrambleLine(scrambleLine(text)) == text, ownInverse) << length;
    }
}

TEST(ScrambleTest, NoTextCharacterBecomesZeroTabOrLineBreak)
{
    const auto forbidden = [](unsigned char code) {
        return code == 0 || code == '\t' || code == '\n' || code == '\r';
    };
    QList<unsigned char> textCodes = {'\t', '\n', '\r'};
    for (int c = 32; c < 256; ++c)
        textCodes.append(uchar(c));
    for (unsigned char code : textCodes) {
        const HalfMappings value = valueMappings(code);
        const HalfMappings line = lineMappings(code);
        EXPECT_FALSE(forbidden(value.firstHalf)) << int(code);
        EXPECT_FALSE(forbidden(value.secondHalf)) << int(code);
        EXPECT_FALSE(forbidden(line.firstHalf)) << int(code);
        EXPECT_FALSE(forbidden(line.secondHalf)) << int(code);
    }
}

} // namespace
