// Google Benchmark timings of a whole session and of one report, on
// in-memory streams.
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "inspect.hpp"
#include "report.hpp"

namespace {

// A whole session over in-memory streams.
void session(benchmark::State &state)
{
	std::string input;
	for (int i = 0; i < state.range(0); i++)
		input += static_cast<char>('!' + i % 93);
	input += '~';
	for (auto _ : state) {
		std::istringstream in(input);
		std::ostringstream out;
		benchmark::DoNotOptimize(inspect_characters(in, out));
	}
	state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(session)->Arg(1000);

void report(benchmark::State &state)
{
	std::ostringstream out;
	int code = 0;
	for (auto _ : state) {
		report_character(out, code);
		code = (code + 1) % 256;
		if (code == 0)
			out.str("");
	}
	state.SetItemsProcessed(state.iterations());
}
BENCHMARK(report);

} // namespace

BENCHMARK_MAIN();
