#include "psk/Fft.h"

#include <fftw3.h>
#include <mutex>

namespace {

std::mutex& PlannerLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

ComplexFft::ComplexFft(int size) : m_size(size) {
    std::lock_guard lock(PlannerLock());
    m_in = reinterpret_cast<std::complex<float>*>(fftwf_alloc_complex(size_t(size)));
    m_out = reinterpret_cast<std::complex<float>*>(fftwf_alloc_complex(size_t(size)));
    m_plan = fftwf_plan_dft_1d(size, reinterpret_cast<fftwf_complex*>(m_in),
                               reinterpret_cast<fftwf_complex*>(m_out), FFTW_FORWARD, FFTW_ESTIMATE);
    for (int i = 0; i < size; ++i)
        m_in[i] = 0;
}

ComplexFft::~ComplexFft() {
    std::lock_guard lock(PlannerLock());
    fftwf_destroy_plan(static_cast<fftwf_plan>(m_plan));
    fftwf_free(m_in);
    fftwf_free(m_out);
}

void ComplexFft::Execute() {
    fftwf_execute(static_cast<fftwf_plan>(m_plan));
}

RealFft::RealFft(int size) : m_size(size) {
    std::lock_guard lock(PlannerLock());
    m_in = fftwf_alloc_real(size_t(size));
    m_out = reinterpret_cast<std::complex<float>*>(fftwf_alloc_complex(size_t(size / 2 + 1)));
    m_plan = fftwf_plan_dft_r2c_1d(size, m_in, reinterpret_cast<fftwf_complex*>(m_out), FFTW_ESTIMATE);
    for (int i = 0; i < size; ++i)
        m_in[i] = 0;
}

RealFft::~RealFft() {
    std::lock_guard lock(PlannerLock());
    fftwf_destroy_plan(static_cast<fftwf_plan>(m_plan));
    fftwf_free(m_in);
    fftwf_free(m_out);
}

void RealFft::Execute() {
    fftwf_execute(static_cast<fftwf_plan>(m_plan));
}
