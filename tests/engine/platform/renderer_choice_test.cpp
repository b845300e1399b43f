// The automatic renderer passes over an OpenGL driver that draws on the
// processor and keeps OpenGL on a graphics card, by the name the driver gives.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/backends/common/renderer_choice.hpp"

namespace {

TEST(RendererChoice, DriversThatDrawOnTheProcessorAreToldFromGraphicsCards) {
  struct Case {
    std::string_view name;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa DRI swrast", true},
      {"Software Rasterizer", true},
      {"Google SwiftShader", true},
      {"GDI Generic", true},
      {"Apple Software Renderer", true},
      {"LLVMPIPE (LLVM 3.4, 128 bits)", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"Apple M1", false},
      {"virgl (Mesa Intel(R) Xe Graphics)", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::isSoftwareRasteriser(c.name), c.software) << c.name;
}

}  // namespace
