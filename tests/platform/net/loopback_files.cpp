// A file server on a free loopback port for the game's script tests: serves a folder as it is,
// writes the port it listens on to a file, and stops by itself after a number of seconds.
//   loopback_files FOLDER PORT_FILE SECONDS

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: loopback_files FOLDER PORT_FILE SECONDS\n";
        return 2;
    }
    httplib::Server server;
    if (!server.set_mount_point("/", argv[1])) {
        std::cerr << "loopback_files: " << argv[1] << " is not a folder\n";
        return 1;
    }
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        std::cerr << "loopback_files: no free loopback port\n";
        return 1;
    }
    {
        std::ofstream out(std::string(argv[2]) + ".tmp");
        out << port << "\n";
    }
    std::rename((std::string(argv[2]) + ".tmp").c_str(), argv[2]); // the port appears whole
    // Bounded: the server ends on its own even if the test that started it does not stop it.
    std::thread stopper([&server, seconds = std::stoi(argv[3])] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        server.stop();
    });
    stopper.detach();
    server.listen_after_bind();
    return 0;
}
