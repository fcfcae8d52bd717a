// Asio's, its TLS layer's and Beast's own compiled code, built once here: every unit of net and net_testing
// is compiled with BOOST_ASIO_SEPARATE_COMPILATION and BOOST_BEAST_SEPARATE_COMPILATION, so that it keeps
// only the templates it instantiates.
#include <boost/asio/impl/src.hpp>
#include <boost/asio/ssl/impl/src.hpp>
#include <boost/beast/src.hpp>
