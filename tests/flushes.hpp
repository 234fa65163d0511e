// An output buffer that keeps what was written before each flush as one
// piece; what is still unflushed stays in str().
#ifndef CHARINSPECT_TESTS_FLUSHES_HPP
#define CHARINSPECT_TESTS_FLUSHES_HPP

#include <sstream>
#include <string>
#include <vector>

struct flushes : std::stringbuf {
	std::vector<std::string> pieces;
	int sync() override
	{
		pieces.push_back(str());
		str("");
		return 0;
	}
};

#endif
