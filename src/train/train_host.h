#pragma once

namespace quorvel {

/// What the driven train tells its level.
class TrainHost {
public:
    /// A brake glide has ended.
    virtual void onTrainStop() = 0;
    virtual void trainStartupStart() = 0;
    /// The engine is ready, after a cold start or at once.
    virtual void trainStartupComplete() = 0;
    /// The car being unloaded was tapped; the tap is counted and paid afterwards.
    virtual void doActionAndCheckHTP() = 0;
    /// That car has left the train.
    virtual void onUnloadCarriageComplete() = 0;

protected:
    ~TrainHost() = default;
};

}  // namespace quorvel
