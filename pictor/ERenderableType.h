#pragma once

namespace YarrimPT
{
// Selects the render-tree effect a renderable is drawn by (0 to 5; models are 2).
// A fixed underlying type keeps every one of those values valid for the type.
enum ERenderableType : int
{
};
}
