#pragma once

// Analytics facade. For now the session start and its "Game started" event are reported as they
// would reach the analytics extension; the layers below it come with the analytics feature.
class GameFlurry {
public:
    static void startSession();
};
