#pragma once

#include "foundation/IList.h"
#include "foundation/List.h"
#include "pictor/AnimationSequence.h"
#include "pictor/IAnimator.h"

namespace YarrimPT
{
// Once a frame, hands the time since the previous frame to every sequence.
class Animator : public IAnimator
{
public:
    Animator();
    // A copy uses the same sequences but owns no list.
    Animator(const Animator& other);
    Animator& operator=(const Animator& other);
    // Frees only the list the default constructor made.
    virtual ~Animator();

    void setSequenceList(YarrimCollections::IList<AnimationSequence>* list) override;
    void animate() override;

protected:
    // Elapsed time in milliseconds since the process started, monotonic.
    virtual double clockMilliseconds();

private:
    static bool runSequence(void* context, AnimationSequence* sequence);
    void updateFirstPending();

    // The walk updates each sequence this many places behind the one it has
    // reached and meanwhile fetches what the coming updates read: the
    // previous frame's drawing pushed the sequences, their animations and
    // the models they move out of the caches.
    static const int updateLag = 4;

    double frameTime;   // seconds between the two latest animate calls
    double lastTime;   // clock time of the latest animate, in seconds
    YarrimCollections::IList<AnimationSequence>* sequences;
    // A clock may well read 0 at the first frame, so "no frame yet" is its own flag.
    bool hadFrame;
    YarrimCollections::List<AnimationSequence>* ownList;
    // Walked past and not updated yet, in walk order; only during animate.
    AnimationSequence* pending[updateLag];
    int pendingCount;
};
}
