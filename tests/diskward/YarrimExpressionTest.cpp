/*
 * Checks that an expression stores its text unchanged, whitespace included, and that extract,
 * replace and insert answer with an empty string and leave that text alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "diskward/YarrimExpression.h"

using YarrimDiskward::YarrimExpression;

namespace
{

class SeenExpression : public YarrimExpression
{
public:
    const std::string& stored() const { return text; }
};

TEST(YarrimExpressionTest, KeepsItsTextAndAnswersEveryQueryEmpty)
{
    SeenExpression expression;
    EXPECT_EQ(expression.stored(), "");
    expression.setString("a = b\t+ c\n");
    EXPECT_EQ(expression.extract("b"), "");
    EXPECT_EQ(expression.replace("b", "d"), "");
    EXPECT_EQ(expression.insert("0", "x"), "");
    EXPECT_EQ(expression.stored(), "a = b\t+ c\n");

    // The copy has its own text, so setting the original afterwards does not reach it.
    SeenExpression copy(expression);
    expression.setString("other");
    EXPECT_EQ(copy.stored(), "a = b\t+ c\n");
}

}   // namespace
