#pragma once

#include <string>

namespace YarrimDiskward
{

// A text-expression class whose queries are not carried out yet: it keeps a
// text and answers every query with an empty string.
class YarrimExpression
{
public:
    YarrimExpression();
    YarrimExpression(const YarrimExpression& other) = default;
    YarrimExpression& operator=(const YarrimExpression& other) = default;
    virtual ~YarrimExpression();

    void setString(std::string text);
    std::string extract(std::string pattern);
    std::string replace(std::string pattern, std::string replacement);
    std::string insert(std::string position, std::string text);

protected:
    void prepareText();
    void extractStrings();
    void cleanInvisible();

    std::string text;
};

}   // namespace YarrimDiskward
