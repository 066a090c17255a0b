/*
 * The constructor saves four GLEW pointers and installs static functions that count a call and
 * pass it on to the saved one; the destructor puts the pointers back. GLEW must have filled its
 * table before, and only one object may live at a time, because the static functions find it
 * through current.
 */
#pragma once

// Counts calls of the GL entry points that a frame repeats, while it lives:
// it puts counting functions into GLEW's table in front of the driver's.

#include <GL/glew.h>

namespace GLTest
{
class GLCallCount
{
public:
    GLCallCount()
    {
        current = this;
        useProgram = __glewUseProgram;
        getUniformLocation = __glewGetUniformLocation;
        uniform1i = __glewUniform1i;
        activeTexture = __glewActiveTexture;
        // GLEW's gl names are macros for these variables, so code compiled elsewhere is counted
        // too, without a change to it.
        __glewUseProgram = countUseProgram;
        __glewGetUniformLocation = countGetUniformLocation;
        __glewUniform1i = countUniform1i;
        __glewActiveTexture = countActiveTexture;
    }
    ~GLCallCount()
    {
        __glewUseProgram = useProgram;
        __glewGetUniformLocation = getUniformLocation;
        __glewUniform1i = uniform1i;
        __glewActiveTexture = activeTexture;
        current = nullptr;
    }
    // A copy's destructor would restore the table and clear current while the first object still
    // counts.
    GLCallCount(const GLCallCount&) = delete;
    GLCallCount& operator=(const GLCallCount&) = delete;

    int useProgramCalls = 0;
    int getUniformLocationCalls = 0;
    int uniform1iCalls = 0;
    int activeTextureCalls = 0;

private:
    // GLAPIENTRY has to match the driver's calling convention, because callers reach this through
    // the driver's pointer type.
    static void GLAPIENTRY countUseProgram(GLuint program)
    {
        ++current->useProgramCalls;
        current->useProgram(program);
    }
    static GLint GLAPIENTRY countGetUniformLocation(GLuint program, const GLchar* name)
    {
        ++current->getUniformLocationCalls;
        return current->getUniformLocation(program, name);
    }
    static void GLAPIENTRY countUniform1i(GLint location, GLint value)
    {
        ++current->uniform1iCalls;
        current->uniform1i(location, value);
    }
    static void GLAPIENTRY countActiveTexture(GLenum unit)
    {
        ++current->activeTextureCalls;
        current->activeTexture(unit);
    }

    static inline GLCallCount* current = nullptr;
    PFNGLUSEPROGRAMPROC useProgram;
    PFNGLGETUNIFORMLOCATIONPROC getUniformLocation;
    PFNGLUNIFORM1IPROC uniform1i;
    PFNGLACTIVETEXTUREPROC activeTexture;
};
}
