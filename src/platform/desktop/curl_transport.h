#pragma once

#include <chrono>
#include <memory>

#include "platform/desktop/transport.h"
#include "platform/mailbox.h"

namespace quorvel {

/// Runs all transfers side by side on one thread of its own. Destroying it abandons those under way.
class CurlTransport final : public Transport {
public:
    static constexpr std::chrono::seconds DEFAULT_TIME_LIMIT{15};

    explicit CurlTransport(Mailbox& gameThread, std::chrono::milliseconds timeLimit = DEFAULT_TIME_LIMIT);
    ~CurlTransport() override;

    void fetch(Request request, Backend::OnBytes done) override;

private:
    class Worker;
    std::unique_ptr<Worker> _worker;
};

}  // namespace quorvel
