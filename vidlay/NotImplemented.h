#pragma once

#include "foundation/keel/NotImplemented.h"

namespace YarrimVidlay
{
// Operations a back-end does not provide throw std::logic_error with
// "The method or operation is not implemented.", as everywhere else.
using YarrimKeel::throwNotImplemented;
}
