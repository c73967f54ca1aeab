#pragma once
#include <complex>

// FFTW3 transforms in single precision with their own aligned buffers. FFTW's planner is not
// thread safe, so plans are made and freed under one lock; executing a plan needs none.
class ComplexFft {
public:
    explicit ComplexFft(int size); // forward transform
    ~ComplexFft();
    ComplexFft(const ComplexFft&) = delete;
    ComplexFft& operator=(const ComplexFft&) = delete;

    int Size() const { return m_size; }
    std::complex<float>* In() { return m_in; }
    const std::complex<float>* Out() const { return m_out; }
    void Execute();

private:
    int m_size;
    std::complex<float>* m_in;
    std::complex<float>* m_out;
    void* m_plan;
};

class RealFft {
public:
    explicit RealFft(int size); // size real inputs, size / 2 + 1 complex outputs
    ~RealFft();
    RealFft(const RealFft&) = delete;
    RealFft& operator=(const RealFft&) = delete;

    int Size() const { return m_size; }
    float* In() { return m_in; }
    const std::complex<float>* Out() const { return m_out; }
    void Execute();

private:
    int m_size;
    float* m_in;
    std::complex<float>* m_out;
    void* m_plan;
};
