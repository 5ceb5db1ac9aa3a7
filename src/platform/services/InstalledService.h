// A process-wide service behind an interface: the program reaches it through Instance(), the
// application (or a test) installs the real one, and until then a fallback stands in.
#pragma once

#include <memory>
#include <utility>

template <typename Service, typename Fallback>
class InstalledService {
public:
    static Service& Instance() { return *Current(); }
    // Installs a service (nullptr restores the fallback) and returns the previous one.
    static std::unique_ptr<Service> Install(std::unique_ptr<Service> service)
    {
        if (!service)
            service = std::make_unique<Fallback>();
        std::swap(Current(), service);
        return service;
    }

private:
    static std::unique_ptr<Service>& Current()
    {
        static std::unique_ptr<Service> service = std::make_unique<Fallback>();
        return service;
    }
};
