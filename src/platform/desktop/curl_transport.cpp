/*
 * Fetches web addresses with libcurl and local files directly, all on one worker thread. A request
 * is posted to the worker's inbox, which wakes the thread; there it becomes a Transfer in the curl
 * multi handle, or is read from disk. When it ends, the answer is posted to the game thread's
 * mailbox, so callbacks do not run on the worker.
 */
#include "platform/desktop/curl_transport.h"

#include <curl/curl.h>

#include <map>
#include <thread>

#include "platform/web_address.h"

namespace quorvel {
namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr long MAX_CONNECTIONS_PER_HOST = 8;
// The shorter limit wins: with the default 15000 ms in all, connecting may take 5000 ms, but with
// a total of 3000 ms it gets 3000.
constexpr long CONNECT_TIME_LIMIT_MS = 5000;
constexpr int IDLE_WAIT_MS = 60'000;

/// One request, from the moment it joins the running transfers until it leaves them.
class Transfer {
public:
    // Curl keeps a pointer to this object for receive, so a Transfer must not move in memory; the
    // worker holds it by unique_ptr.
    Transfer(CURLM* multi, Transport::Request request, std::chrono::milliseconds timeLimit,
             Backend::OnBytes done)
        : _multi(multi), _request(std::move(request)), _done(std::move(done)) {
        set(CURLOPT_URL, _request.location.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise quitting would wait for a name server that does not answer.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
        set(CURLOPT_CONNECTTIMEOUT_MS, std::min<long>(CONNECT_TIME_LIMIT_MS, timeLimit.count()));
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_NOBODY, long{_request.isProbe});
        set(CURLOPT_FAILONERROR, long{!_request.isProbe});
        set(CURLOPT_FOLLOWLOCATION, long{!_request.isProbe});
        if (_request.bypassesCaches) _headers.reset(curl_slist_append(nullptr, "Cache-Control: no-cache"));
        set(CURLOPT_HTTPHEADER, _headers.get());
        identify(_request.credentials);
        curl_multi_add_handle(_multi, handle());
    }
    // Runs before the members go, so the handle leaves the multi handle before it is cleaned up.
    ~Transfer() { curl_multi_remove_handle(_multi, handle()); }

    CURL* handle() const { return _easy.get(); }

    // A probe succeeds with any HTTP status, even 404, because FAILONERROR is off for it. It then
    // answers with an empty string, which is still different from nothing.
    void finish(CURLcode result) {
        _done(result == CURLE_OK ? std::optional(std::move(_bytes)) : std::nullopt);
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so numbers must arrive as long. That is
    // why the flags are written long{...}.
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    void identify(const Backend::Credentials& credentials) {
        const std::string version = credentials.gameVersion.empty() ? "" : "/" + credentials.gameVersion;
        set(CURLOPT_USERAGENT, ("Quorvel" + version).c_str());
        // Without a key the game id is not sent either.
        if (credentials.gameKey.empty()) return;
        // Unlike a header of our own, these do not follow a redirect to another host.
        set(CURLOPT_USERNAME, credentials.gameId.c_str());
        set(CURLOPT_PASSWORD, credentials.gameKey.c_str());
    }

    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t size, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Returning the error makes curl abort the transfer, which then answers with nothing. With
        // maxBytes 100 and 90 held, 10 more bytes fit and 11 fail.
        if (transfer._bytes.size() + size > transfer._request.maxBytes) return CURL_WRITEFUNC_ERROR;
        transfer._bytes.append(data, size);
        return size;
    }

    CURLM* _multi;
    Transport::Request _request;
    Backend::OnBytes _done;
    std::string _bytes;
    // Curl does not copy this list, so it has to outlive the handle. Being declared before _easy,
    // it is destroyed after it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

class CurlTransport::Worker {
public:
    Worker(Mailbox& gameThread, std::chrono::milliseconds timeLimit)
        : _gameThread(gameThread), _timeLimit(timeLimit) {}

    void fetch(Request request, Backend::OnBytes done) {
        _inbox.post([this, request = std::move(request), done = std::move(done)] { start(request, done); });
    }

private:
    // Runs on the worker thread, from the inbox, so the multi handle and _transfers need no lock.
    // A local file is read right here and holds up the other transfers meanwhile.
    void start(const Request& request, const Backend::OnBytes& done) {
        const auto answer = [this, done](std::optional<std::string> bytes) {
            _gameThread.post([done, bytes = std::move(bytes)]() mutable { done(std::move(bytes)); });
        };
        if (!isWebAddress(request.location)) return answer(readLocal(request));
        auto transfer = std::make_unique<Transfer>(_multi.get(), request, _timeLimit, answer);
        CURL* handle = transfer->handle();
        _transfers.emplace(handle, std::move(transfer));
    }

    void run(const std::stop_token& stop) {
        // Without this a stop request could go unnoticed until the poll below times out, up to a
        // minute later.
        const std::stop_callback rouse(stop, [this] { curl_multi_wakeup(_multi.get()); });
        curl_multi_setopt(_multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, MAX_CONNECTIONS_PER_HOST);
        while (!stop.stop_requested()) {
            _inbox.deliver();
            int count = 0;
            curl_multi_perform(_multi.get(), &count);
            while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
                // The extracted node is a temporary that lives to the end of this statement, so
                // the Transfer is destroyed only after finish. Its removal invalidates the
                // message, whose result has been read by then.
                _transfers.extract(message->easy_handle).mapped()->finish(message->data.result);
            }
            // A wakeup sent just before the poll begins still ends it, so a request posted in
            // between does not wait.
            curl_multi_poll(_multi.get(), nullptr, 0, IDLE_WAIT_MS, nullptr);
        }
    }

    Mailbox& _gameThread;
    std::chrono::milliseconds _timeLimit;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
    // Declared after _multi so that it is destroyed first, since each Transfer removes itself from
    // the multi handle.
    std::map<CURL*, std::unique_ptr<Transfer>> _transfers;
    Mailbox _inbox{[this] { curl_multi_wakeup(_multi.get()); }};
    // Must stay last: the thread starts once everything it uses exists, and is stopped and joined
    // before any of it is destroyed.
    std::jthread _thread{[this](const std::stop_token& stop) { run(stop); }};
};

CurlTransport::CurlTransport(Mailbox& gameThread, std::chrono::milliseconds timeLimit) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _worker = std::make_unique<Worker>(gameThread, timeLimit);
}

CurlTransport::~CurlTransport() {
    // Joins the thread and frees every handle, which has to happen before curl's global cleanup.
    _worker.reset();
    curl_global_cleanup();
}

void CurlTransport::fetch(Request request, Backend::OnBytes done) {
    _worker->fetch(std::move(request), std::move(done));
}

}  // namespace quorvel
