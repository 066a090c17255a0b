/*
 * Keeps the text it is given unchanged, since both preparation steps run on every setString but
 * are empty, and extract, replace and insert use neither that text nor their arguments.
 */
#include "diskward/YarrimExpression.h"

namespace YarrimDiskward
{

YarrimExpression::YarrimExpression() {}

YarrimExpression::~YarrimExpression() {}

void YarrimExpression::setString(std::string newText)
{
    text = newText;
    prepareText();
}

std::string YarrimExpression::extract(std::string)
{
    return std::string();
}

std::string YarrimExpression::replace(std::string, std::string)
{
    return std::string();
}

std::string YarrimExpression::insert(std::string, std::string)
{
    return std::string();
}

void YarrimExpression::prepareText()
{
    extractStrings();
    cleanInvisible();
}

void YarrimExpression::extractStrings() {}

void YarrimExpression::cleanInvisible() {}

}   // namespace YarrimDiskward
